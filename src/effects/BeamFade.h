#pragma once
// The laser beam's lifetime: shown in full for `hold` seconds, then faded out
// over `fade` seconds and removed.
#include "platform/core/Component.h"

namespace game {

class BeamFade : public eng::Component {
public:
    float hold = 0; // editor-set, seconds
    float fade = 0; // editor-set, seconds

    void start() override;
};

} // namespace game
