/*
 * Each update turns the elapsed share of the shutdown into a blink rate and advances a phase that
 * picks full or dim opacity.
 */
#include "powerups/ShieldBreakBlink.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/math/Math.h"
#include "platform/render/Renderer.h"
#include "powerups/PowerUpImmunity.h"

namespace game {
namespace {

constexpr float kSlowHz = 3, kFastHz = 10;

} // namespace

void ShieldBreakBlink::update(float dt) {
    if (!picture_) picture_ = gameObject().getComponent<eng::Renderer>();
    if (!picture_) return;
    if (!immunity || !immunity->deactivating || !(immunity->deactivationTime > 0)) {
        phase_ = 0;
        picture_->opacity = 1;
        return;
    }
    const float spent = std::clamp(immunity->timer / immunity->deactivationTime, 0.f, 1.f);
    // The phase counts blinks, not seconds, so a changing rate never makes it jump; half-way
    // through, the rate is lerp(3, 10, 0.5) = 6.5 a second.
    phase_ = std::fmod(phase_ + dt * eng::lerp(kSlowHz, kFastHz, spent), 1.f);
    picture_->opacity = phase_ < 0.5f ? 1 : dimOpacity;
}

void ShieldBreakBlink::onDisable() {
    phase_ = 0;
    if (picture_) picture_->opacity = 1;
}

} // namespace game
