/*
 * Runs the laser's cycle of charge, cooldown and shot. Physics steps count up the cooldown and
 * make the laser ready; a successful press then spends that readiness and one charge, which starts
 * the next cooldown. The ready flag, the charge count and the elapsed time link the two halves,
 * and the button and charge label are updated as they change. The beam is a separate object
 * spawned from a template, with its own timer component at the end.
 */
#include "powerups/PowerUpLaser.h"

#include "audio/AudioManager.h"
#include "audio/SoundNames.h"
#include "effects/LineParticle.h"
#include "hazards/Asteroid.h"
#include "hazards/AsteroidManager.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "powerups/PowerUpButton.h"

namespace game {
namespace {

constexpr float kNoTarget = 999; // farther than any asteroid the laser considers

} // namespace

void PowerUpLaser::start() {
    if (debug) {
        if (auto* b = powerUpButtonOf(button.get())) b->Show();
        isActive = true;
        charges = 20;
    } else {
        isActive = false;
        setInteractable(false);
        if (auto* b = powerUpButtonOf(button.get())) b->Hide();
    }
    UpdateText();
}

void PowerUpLaser::setInteractable(bool on) {
    if (button) button->interactable = on;
}

// Time counts only while a charge is held and the laser is not ready, so waiting without charges
// earns nothing.
void PowerUpLaser::fixedUpdate(float dt) {
    if (isActive || charges <= 0) return;
    elapsed_time += dt;
    if (elapsed_time < cooldown) return;
    setInteractable(true);
    if (auto* b = powerUpButtonOf(button.get())) b->Show();
    isActive = true;
    // Stays at zero while the laser is ready, so the cooldown after the next shot starts from its
    // full length.
    elapsed_time = 0;
}

float PowerUpLaser::CooldownLeft() const {
    if (isActive || charges <= 0) return 0;
    // With a cooldown of 5 and 3.5 elapsed this gives 1.5.
    return cooldown > elapsed_time ? cooldown - elapsed_time : 0;
}

void PowerUpLaser::update(float) {
    // A test beam across the origin; it uses no charge and hits nothing.
    if (eng::Input::keyPressed(eng::Key::R)) makeBeam({0, 0, 0}, {10, 10, 0});
}

// Each return before the beam leaves the charge and the readiness untouched, so a press without a
// hit costs nothing.
PowerUpLaser::Shot PowerUpLaser::Fire() {
    if (charges <= 0 || !isActive) return Shot::NotReady;
    eng::GameObject* rocket = scene().findWithTag("Player");
    if (!rocket) return Shot::Void;
    eng::GameObject* target = FindClosesAsteroid(*rocket);
    if (!target) return Shot::Void;
    if (!IsInRange(GetDistance(*rocket, *target))) return Shot::OutOfRange;
    CreateLaser(*rocket, *target);
    AudioManager::PlayIn(scene(), sound::AsteroidExplosion);
    if (auto* a = target->getComponent<Asteroid>()) a->enableExplosion = true;
    if (asteroid_manager) asteroid_manager->DestroyAsteroid(*target);
    isActive = false;
    charges -= 1;
    setInteractable(false);
    UpdateText();
    // Between shots the button stays visible but disabled; it is hidden only when the last charge
    // is gone.
    if (IsEmpty())
        if (auto* b = powerUpButtonOf(button.get())) b->Hide();
    return Shot::Hit;
}

eng::GameObject* PowerUpLaser::FindClosesAsteroid(const eng::GameObject& rocket) const {
    if (!asteroid_manager) return nullptr;
    // The comparison below is strict, so an asteroid 999 or more away is not chosen and the press
    // ends as Void, not OutOfRange.
    float best = kNoTarget;
    eng::GameObject* result = nullptr;
    for (const eng::Ref<eng::GameObject>& entry : asteroid_manager->GetList()) {
        eng::GameObject* a = entry.get();
        // The list can still hold asteroids that are gone or marked destroyed; a shot must not be
        // spent on one.
        if (!a || a->destroyed()) continue;
        float d = GetDistance(rocket, *a);
        if (d < best) {
            best = d;
            result = a;
        }
    }
    return result;
}

float PowerUpLaser::GetDistance(const eng::GameObject& a, const eng::GameObject& b) {
    // Depth is left out: (0, 0, 5) and (3, 4, -2) are 5 apart.
    return (a.transform().position().xy() - b.transform().position().xy()).length();
}

void PowerUpLaser::CreateLaser(const eng::GameObject& rocket, const eng::GameObject& asteroid) {
    eng::Vec2 from = rocket.transform().position().xy(), to = asteroid.transform().position().xy();
    makeBeam({from.x, from.y, 0}, {to.x, to.y, 0});
}

void PowerUpLaser::makeBeam(eng::Vec3 from, eng::Vec3 to) {
    if (!laser_prefab) return;
    eng::GameObject& beam = scene().instantiate(laser_prefab);
    if (auto* line = beam.getComponent<LineParticle>()) {
        line->SetPosition(0, from);
        line->SetPosition(1, to);
    }
}

// A new charge does not make the laser ready by itself; fixedUpdate does that once the cooldown
// has run.
void PowerUpLaser::AddCharges(int n) {
    charges += n;
    UpdateText();
}

void PowerUpLaser::ResetCharges() {
    charges = 0;
    UpdateText();
}

void PowerUpLaser::UpdateText() {
    if (charges_text) charges_text->text = charges > 0 ? std::to_string(charges) : std::string();
}

void Laser::fixedUpdate(float dt) {
    timer += dt;
    if (timer > duration + destroy_delay) scene().destroy(*this);
}

} // namespace game
