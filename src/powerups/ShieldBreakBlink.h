#pragma once
// The broken shield's warning: while the shield shuts down after a hit, its
// picture blinks, faster as the end nears, so the player sees that the next
// hit will count. Sits on the shield's picture.
#include "platform/core/Component.h"

namespace eng {
class Renderer;
}

namespace game {

class PowerUpImmunity;

class ShieldBreakBlink : public eng::Component {
public:
    eng::Ref<PowerUpImmunity> immunity; // editor-set
    float dimOpacity = 0.25f;           // editor-set: the picture's opacity in the off half of a blink

    void update(float dt) override;
    void onDisable() override; // the next shield comes up whole

private:
    eng::Ref<eng::Renderer> picture_;
    float phase_ = 0;
};

} // namespace game
