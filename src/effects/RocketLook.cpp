/*
 * Copies two animator flags into eased values and draws the legs and lamp from them. Without an
 * animator the targets are left alone, and a missing leg or lamp renderer is skipped.
 */
#include "effects/RocketLook.h"

#include "platform/fx/Animator.h"
#include "platform/render/ShapeRenderer.h"

namespace game {

void RocketLook::start() {
    if (!animator) animator = gameObject().getComponentInParent<eng::Animator>();
    // Snapping puts the legs in their current state at once, so they do not swing there at the
    // start.
    legsOut_.snap(animator && animator->getBool("Legs") ? 1.f : 0.f);
}

void RocketLook::update(float dt) {
    if (animator) {
        legsOut_.setTarget(animator->getBool("Legs"));
        green_.setTarget(animator->getBool("canLand"));
    }
    legsOut_.update(dt);
    green_.update(dt);
    if (legs) {
        // The legs are drawn deployed; folded, each turns 35 degrees in towards the hull.
        float folded = 35.f * (1.f - legsOut_.value());
        // Halfway through the easing the legs are turned 17.5 degrees; fully out, 0.
        auto& shapes = legs->shapes;
        for (size_t i = 0; i < shapes.size(); ++i) {
            bool left = static_cast<int>(i) < legShapesPerSide;
            shapes[i].rotationDeg = left ? folded : -folded;
        }
    }
    if (light && !light->shapes.empty()) {
        eng::Color red = eng::Color::rgb(0xff4d5e), green = eng::Color::rgb(0x3dffa2);
        light->shapes[0].color = eng::lerp(red, green, green_.value());
    }
}

} // namespace game
