/*
 * Places the readout beside the rocket each frame, fades it, and fills it from the player's speed
 * and landing test. With no player or body it returns early and the last state stays.
 */
#include "rocket/SpeedReadout.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/TextRenderer.h"
#include "rocket/LandingSpeed.h"
#include "rocket/Player.h"

namespace game {

void SpeedReadout::update(float dt) {
    Player* p = player.get();
    if (!p || !p->body) return;
    const eng::Vec2 v = p->body->velocity();
    // The 0.05 margin keeps slight downward jitter from bringing the readout up.
    target_ = p->legs && v.y < -0.05f ? 1.f : 0.f;
    const float step = fadeSeconds > 0 ? dt / fadeSeconds : 1.f;
    alpha_ = target_ > alpha_ ? std::min(target_, alpha_ + step) : std::max(target_, alpha_ - step);

    // Upright beside the rocket, whatever its angle.
    const eng::Vec3 at = p->transform().position();
    transform().setPositionAndRotation({at.x + offset.x, at.y + offset.y, at.z}, 0);

    const bool ok = p->SafeToTouchDown();
    const eng::Color c = ok ? safe : unsafe;
    if (number) {
        number->text = landingSpeedText(p->Speed(), p->maxLandSpeed) + " m/s";
        number->color = c;
        number->opacity = alpha_;
    }
    if (bar && bar->shapes.size() >= 3) {
        const float full = std::max(p->maxLandSpeed * barSpan, 1e-3f);
        // With a safe speed of 2 and a barSpan of 1.5, full is 3, so a speed of 2 fills two thirds
        // and ends exactly at the notch.
        const float fill = std::clamp(p->Speed() / full, 0.f, 1.f) * barLength;
        eng::Shape& f = bar->shapes[1];
        // Centring at half the fill pins the left end to the bar's origin.
        f.centre = {fill * 0.5f, f.centre.y};
        f.size = {fill, f.size.y};
        f.color = c;
        bar->shapes[2].centre.x = barLength / barSpan; // the notch at the safe speed
        bar->opacity = alpha_;
    }
}

} // namespace game
