#pragma once
// The living look of a platform: its landing lights pulse, turn to the
// "done" colour once the animation parameter "checked" is set (the platform
// was landed on), and the shop sign shows on shop platforms. It sits on the
// object of the look (a variant, or a planet's pad) with the Animator.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/math/Math.h"

namespace eng {
class Animator;
class ShapeRenderer;
} // namespace eng

namespace game {

class Platform;

class PlatformLook : public eng::Component {
public:
    // Editor-set.
    eng::Ref<eng::ShapeRenderer> art;
    std::vector<int> lights;               // indices into art->shapes that pulse and change colour
    eng::Color lightColor;                 // before the landing
    eng::Color checkedColor;               // after it
    eng::Ref<eng::GameObject> checkedGlow; // shown once landed
    float pulseSpeed = 2.5f;               // radians per second
    float blendSeconds = 0.35f;            // colour change on landing

    // Found before the first frame tick.
    eng::Ref<eng::Animator> animator;
    eng::Ref<Platform> platform;
    eng::Ref<eng::GameObject> shopSign; // the "ShopMarker" below the platform

    void start() override;
    void update(float dt) override;

private:
    float blend_ = 0;
    float phase_ = 0;
};

} // namespace game
