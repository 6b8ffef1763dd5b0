/*
 * start() records the ship's distance from its parent, and update() rebuilds the position from
 * that stored radius and the current bearing, so the radius does not drift. Without a parent
 * neither moves the ship.
 */
#include "ads/SponsorShip.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace game {
namespace {

constexpr float kTiny = 0.00001f;

} // namespace

void SponsorShip::start() {
    axis = transform().parent();
    if (!axis) return;
    const eng::Vec2 d = axis->position().xy() - transform().position().xy();
    distance = d.length();
    direction = distance > kTiny ? eng::Vec3{d / distance, 0} : eng::Vec3{};
}

void SponsorShip::update(float dt) { UpdateRotation(dt); }

void SponsorShip::UpdateRotation(float dt) {
    if (!axis) return;
    const eng::Vec2 centre = axis->position().xy();
    // In the ship's own frame: its rotation only.
    const eng::Vec2 d = (centre - transform().position().xy()).rotated(-transform().rotation());
    angle = std::atan2(d.y, d.x) * 57.29578f;
    angle += rotation_speed * dt;
    // Turning (-1, 0) by the angle points from the centre back to the ship. At speed 0, an
    // unrotated ship 2 units left of the centre has angle 0 and offset (-2, 0), so it stays put.
    const eng::Vec2 out = eng::Vec2{-1, 0}.rotated(angle).normalized() * distance;
    direction = {out, 0};
    transform().setPosition({centre.x + out.x, centre.y + out.y, 0});
}

} // namespace game
