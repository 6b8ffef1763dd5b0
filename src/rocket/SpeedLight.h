#pragma once
// The landing-speed lamp on the hull: green exactly when a touchdown at the
// rocket's current speed would be survived, red when it would not. Set every
// frame after the physics steps, with no easing, so the colour on screen is
// the rule the next step applies. Near a platform a red lamp blinks.
#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace eng {
class ShapeRenderer;
}

namespace game {

class Player;

class SpeedLight : public eng::Component {
public:
    eng::Ref<Player> player;           // editor-set
    eng::Ref<eng::ShapeRenderer> lamp; // editor-set: its first shape is the lamp
    eng::Ref<eng::ShapeRenderer> glow; // editor-set: its first shape is the halo, or none
    eng::Color safe, unsafe;           // editor-set
    float blinkHz = 5;                 // editor-set
    float glowAlpha = 0.9f;            // editor-set

    void update(float dt) override;
};

} // namespace game
