#pragma once
// Removes its scene object after `time` seconds; with `time` 0 the object
// lives until Destroy is called or its parent goes.
#include "platform/core/Component.h"

namespace game {

class SelfDestruct : public eng::Component {
public:
    float time = 0; // editor-set, seconds

    // Destroys the object after `delay` seconds (0: at the end of this frame).
    void Destroy(float delay);

    void start() override;
};

} // namespace game
