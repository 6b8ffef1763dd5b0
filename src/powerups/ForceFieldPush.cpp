/*
 * Pushes dynamic asteroid bodies straight away from this object on each trigger-stay call, with
 * strength falling linearly to zero at `radius`.
 */
#include "powerups/ForceFieldPush.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody2D.h"

namespace game {

void ForceFieldPush::onTriggerStay(eng::Collider& other) {
    if (other.isTrigger() || !other.gameObject().nameContains("Asteroid")) return;
    eng::Rigidbody2D* body = other.attachedBody();
    if (!body || body->bodyType() != eng::BodyType::Dynamic) return;
    eng::Vec2 away = body->position() - transform().position().xy();
    float d = away.length();
    if (d < 1e-4f || radius <= 0) return;
    float strength = push * std::clamp(1 - d / radius, 0.f, 1.f);
    // Mass cancels out, so all asteroids accelerate alike; dividing by `d` makes `away` a unit
    // direction.
    body->addForce(away * (strength * body->mass() / d));
}

} // namespace game
