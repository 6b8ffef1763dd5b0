#pragma once
// The speed beside the rocket while it comes down near a platform: the
// number in metres per second and a bar with a notch at the safe speed,
// both green exactly when a touchdown now would be survived (the same test
// as the lamp and the crash rule), red when not. Upright whatever the
// rocket's angle; it fades in with the landing gear and out when climbing.
#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace eng {
class ShapeRenderer;
class TextRenderer;
} // namespace eng

namespace game {

class Player;

class SpeedReadout : public eng::Component {
public:
    eng::Ref<Player> player;            // editor-set
    eng::Ref<eng::TextRenderer> number; // editor-set
    eng::Ref<eng::ShapeRenderer> bar;   // editor-set: back, fill, notch; drawn from its origin rightwards
    eng::Vec2 offset{1.0f, 0.25f};      // editor-set: from the rocket, world units
    float barLength = 1.1f;             // editor-set, world units
    float barSpan = 1.5f;               // editor-set: full bar, in safe speeds
    float fadeSeconds = 0.15f;          // editor-set
    eng::Color safe, unsafe;            // editor-set

    // Shown (or fading in): the gear is down and the rocket is coming down.
    bool Showing() const { return target_ > 0; }

    void update(float dt) override;

private:
    float alpha_ = 0, target_ = 0;
};

} // namespace game
