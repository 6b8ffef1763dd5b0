/*
 * Moves the moon by code in fixed steps around the planet, first in a timed warm-up and then at
 * normal speed. Both phases share orbit(); the trail length blends only once the warm-up has
 * ended. RestartWarmup() rewinds both timers, so the whole sequence plays again.
 */
#include "world/Moon.h"

#include <algorithm>
#include <string>

#include "platform/core/Scene.h"
#include "platform/fx/TrailRenderer.h"
#include "platform/input/Input.h"
#include "platform/physics/Collision.h"
#include "world/PlatformToucher.h"

namespace game {

void Moon::awake() {
    planet = scene().findWithTag("Planet");
    trail = gameObject().getComponentInChildren<eng::TrailRenderer>(true);
    // Read before the first fixedUpdate() overwrites the renderer's time; the blend needs this as
    // its target.
    trail_time = trail ? trail->time : 0;
    zAxis = {0, 0, 1};
    warmup = true;
    warmup_lenght = 2;
    warmup_counter = 0;
}

void Moon::RestartWarmup() {
    warmup_counter = 0;
    warmup = true;
    lerp_timer = 0;
}

void Moon::update(float) {
    if (eng::Input::keyPressed(eng::Key::R)) RestartWarmup();
}

void Moon::setTrailTime(float seconds) {
    if (trail) trail->time = seconds;
}

// Turns the moon about the planet's centre (the view axis, counter-clockwise
// for positive degrees); its own orientation turns with it.
void Moon::orbit(float degrees) {
    if (!planet) return;
    eng::Vec2 centre = planet->transform().position().xy();
    eng::Vec3 p = transform().position();
    // Rotating the offset from the centre keeps the orbit's radius, whatever distance the moon was
    // placed at.
    eng::Vec2 turned = centre + (p.xy() - centre).rotated(zAxis.z >= 0 ? degrees : -degrees);
    transform().setPositionAndRotation({turned, p.z}, transform().rotation() + degrees);
}

void Moon::fixedUpdate(float dt) {
    if (warmup) {
        setTrailTime(trail_time_warmup);
        orbit(speed_warmup * dt);
        warmup_counter += dt;
        if (warmup_counter >= warmup_lenght) warmup = false;
        return;
    }
    // The timer can pass the duration by part of a step, hence the clamp below. From 0.5 to 2
    // seconds over 3, a timer of 1.5 gives 1.25.
    if (lerp_timer < lerp_duration) {
        lerp_timer += dt;
        trail_time_lerp = lerp_timer / lerp_duration;
    }
    setTrailTime(trail_time_warmup + std::clamp(trail_time_lerp, 0.f, 1.f) * (trail_time - trail_time_warmup));
    orbit(speed * dt);
}

void Moon::onContactBegin(const eng::Collision& collision) {
    eng::GameObject* other = collision.otherObject;
    if (other && other->nameContains("Asteroid")) explodeAsteroid(*other);
}

} // namespace game
