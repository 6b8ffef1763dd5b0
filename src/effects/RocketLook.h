#pragma once
// The rocket's moving parts as the animation controller describes them: the
// landing legs fold in and out with "Legs", the landing-speed light turns
// green or red with "canLand". Reads the parameters every frame and eases
// the drawing towards them.
#include "platform/core/Component.h"
#include "platform/tween/AnimatedValue.h"

namespace eng {
class Animator;
class ShapeRenderer;
} // namespace eng

namespace game {

class RocketLook : public eng::Component {
public:
    eng::Ref<eng::Animator> animator;   // editor-set
    eng::Ref<eng::ShapeRenderer> legs;  // editor-set: left leg shapes first, then right
    eng::Ref<eng::ShapeRenderer> light; // editor-set: one shape, the lamp
    int legShapesPerSide = 2;

    void start() override;
    void update(float dt) override;

private:
    eng::AnimatedValue legsOut_{0.35f, eng::Ease::QuadInOut, 1};
    eng::AnimatedValue green_{0.15f, eng::Ease::Linear, 1};
};

} // namespace game
