#pragma once
// Removes an asteroid's explosion effect after `delay` seconds of game time.
#include "platform/core/Component.h"

namespace game {

class AsteroidExplosion : public eng::Component {
public:
    float delay = 1; // editor-set, seconds

    void start() override;
};

} // namespace game
