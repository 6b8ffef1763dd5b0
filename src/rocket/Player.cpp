/*
 * Flies the rocket one physics step at a time. Input code sets fireActive, directly or through
 * Fire, and the next fixedUpdate turns that flag into fuel use, force and flame, then refreshes
 * the landing test, the gear and the engine sound. Contacts arrive separately and judge a
 * touchdown by the canLand value that step stored. Running dry and crashing both end in
 * DestroyRocket. start fills in the references, which the other methods test before use.
 */
#include "rocket/Player.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "audio/AudioManager.h"
#include "audio/SoundNames.h"
#include "flow/GameManager.h"
#include "persistence/Counters.h"
#include "persistence/StatisticsManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/fx/Animator.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "powerups/PowerUpImmunity.h"
#include "rocket/Fuel.h"

namespace game {
namespace {

eng::ParticleSystem* effectNamed(const eng::Scene& scene, const char* name) {
    eng::GameObject* o = scene.find(name);
    return o ? o->getComponent<eng::ParticleSystem>() : nullptr;
}

} // namespace

void Player::awake() { platforms.clear(); }

void Player::start() {
    fuel = gameObject().getComponent<Fuel>();
    if (fuel) {
        fuel->current_fuel = fuel->max_fuel;
        fuel->isEmpty = false;
    }
    if (eng::GameObject* gm = scene().find("GameManager")) gamemanager = gm->getComponent<GameManager>();
    camera = eng::Camera::main(scene());
    body = gameObject().getComponent<eng::Rigidbody2D>();
    fire = effectNamed(scene(), "Particle System Fire");
    success = effectNamed(scene(), "Particle System Success");
    explosion = effectNamed(scene(), "Explosion");
    explosion2 = effectNamed(scene(), "Explosion RocketParts");
    animator = gameObject().getComponent<eng::Animator>();

    offset = {0, 0, -10};
    followWithCamera(transform().position().xy());
    audio_fire_1 = gameObject().getComponent<eng::AudioSource>();

    std::vector<eng::GameObject*> tagged;
    scene().findAllWithTag("Platform", tagged);
    for (eng::GameObject* p : tagged)
        addPlatform(p);

    // The rocket begins as landed: with canLand already true, a "Bottom" contact before the first
    // fixedUpdate is not taken for a crash.
    canLand = true;
    legs = true;
    if (animator) animator->setBool("Legs", true);
}

void Player::followWithCamera(eng::Vec2 p) {
    if (camera) camera->transform().setPosition({p.x + offset.x, p.y + offset.y + camera_offset_y, offset.z});
}

void Player::fixedUpdate(float dt) {
    if (pause || !body) return;
    eng::Vec2 p = body->position();
    followWithCamera(p);
    if (explosion) explosion->transform().setPosition({p.x, p.y, 0});
    if (explosion2) explosion2->transform().setPosition({p.x, p.y, 0});

    if (fireActive) {
        float theta = rotation * eng::kDegToRad;
        sideforce = force * std::sin(theta);
        upforce = force * std::cos(theta);
        // Normalizing first makes the length force * dt at whatever angle. With force 100 and dt
        // 0.02, an angle of 0 gives (0, 2) and 90 degrees gives about (-2, 0), a push to the left.
        finalForce = eng::Vec2{-sideforce, upforce}.normalized() * (force * dt);
        rotation = body->rotation();
        if (fuel && fuel->isEmpty) {
            fireActive = false; // no force this step; the flame is left as it was
        } else {
            if (fuel) fuel->Use();
            // A force of length force*dt for one step: the speed gained per step is
            // force*dt*dt/mass, which the tuning of `force` accounts for.
            body->addForce(finalForce);
            if (fire) fire->setEmission(true);
        }
    } else {
        fireActive = false;
        if (fire) fire->setEmission(false);
    }

    bool slowEnough = CanLand();
    if (animator) animator->setBool("canLand", slowEnough);
    updateLandingGear();
    updateEngineSound(dt);

    // The timer adds up only steps that are both out of fuel and too fast. A slower step holds it
    // rather than clearing it: 2 s of falling, a slow spell and 1 s more reach the default 3 s.
    if (fuel && fuel->isEmpty && !slowEnough) {
        falling_timer += dt;
        if (falling_timer >= falling_duration) {
            falling_timer = 0;
            deathCause = DeathCause::OutOfFuel;
            AudioManager::PlayIn(scene(), sound::Explosion);
            DestroyRocket();
            if (auto* s = scene().findObjectOfType<StatisticsManager>()) countOne(s->total_run_out_of_fuel);
        }
    }
}

bool Player::CanLand() {
    testedSpeed = Speed();
    canLand = SafeToTouchDown();
    return canLand;
}

// The limit itself fails: with maxLandSpeed 2, a speed of 1.9 passes and 2 does not. Direction
// plays no part, so sideways drift counts as much as descent. Without a body the test fails,
// although Speed then gives 0.
bool Player::SafeToTouchDown() const { return body && body->velocity().length() < maxLandSpeed; }

float Player::Speed() const { return body ? body->velocity().length() : 0.f; }

// Walks each platform's tree with an explicit stack, looking for a "Field" nearer than
// radiusForDeploy, then compares the result with legs so the sound and animation change only on
// the step where the answer flips.
void Player::updateLandingGear() {
    foundLegs = false;
    eng::Vec2 here = transform().position().xy();
    std::vector<eng::Transform*>& stack = searchScratch_;
    for (const eng::Ref<eng::GameObject>& entry : platforms) {
        eng::GameObject* platform = entry.get();
        if (!platform) continue;
        // The platform and its active descendants named "Field".
        stack.assign(1, &platform->transform());
        while (!stack.empty()) {
            eng::Transform* t = stack.back();
            stack.pop_back();
            eng::GameObject& o = t->gameObject();
            // Skipping here leaves the children unpushed too, so a switched-off branch cannot
            // lower the gear.
            if (!o.activeInHierarchy()) continue;
            if (o.name() == "Field" && (o.transform().position().xy() - here).length() < radiusForDeploy)
                foundLegs = true;
            for (eng::Transform* c : t->children())
                stack.push_back(c);
        }
    }
    if (foundLegs && !legs) {
        AudioManager::PlayIn(scene(), sound::LandingGearDown);
        legs = true;
        if (animator) animator->setBool("Legs", true);
    } else if (!foundLegs && legs) {
        AudioManager::PlayIn(scene(), sound::LandingGearUp);
        legs = false;
        if (animator) animator->setBool("Legs", false);
    }
}

void Player::Pause() {
    pause = true;
    if (eng::AudioSource* source = audio_fire_1.get()) source->setMuted(true);
}

void Player::Resume() {
    pause = false;
    if (eng::AudioSource* source = audio_fire_1.get()) source->setMuted(false);
}

// soundTimer doubles as the state: 0 means silent, above 0 means sounding or fading. The first
// thrusting step only sets the pitch; play comes on the next. Thrust resumed during a fade jumps
// back to maxVolume but climbs from the pitch it had reached.
void Player::updateEngineSound(float dt) {
    eng::AudioSource* source = audio_fire_1.get();
    if (!source) return;
    if (fireActive) {
        if (soundTimer == 0) {
            source->setPitch(startPitch);
            soundTimer += dt;
            return;
        }
        soundTimer += dt;
        source->setVolume(maxVolume);
        if (!source->isPlaying()) {
            source->setVolume(maxVolume);
            source->play();
        }
        if (source->pitch() < endPitch) source->setPitch(source->pitch() + soundPitchAcceleration * dt);
    } else if (soundTimer > 0) {
        if (source->pitch() > startPitch) source->setPitch(source->pitch() - soundPitchAcceleration * dt);
        // With volume 0.5, soundVolumeAcceleration 1 and dt 0.02 the fade takes about 25 steps;
        // the step that finds no volume left stops the source and resets soundTimer, ready for a
        // fresh start at startPitch.
        if (source->volume() > 0) {
            source->setVolume(source->volume() - soundVolumeAcceleration * dt);
        } else {
            source->setVolume(0);
            source->stop();
            soundTimer = 0;
        }
    }
}

bool Player::IsStill() const {
    if (eng::Input::keyHeld(eng::Key::Space) || eng::Input::touchCount() > 0) return false;
    if (!body) return false;
    return body->velocity().length() < 0.001f && body->angularVelocity() < 0.001f;
}

void Player::onContactBegin(const eng::Collision& collision) {
    if (!collision.gameObject) return;
    std::string_view part = collision.gameObject->name();
    // The part called "Bottom" may touch down if the last landing test passed; for a part whose
    // name contains "Rocket" a contact is fatal at any speed. Contacts of other parts are ignored.
    bool destroys = part == "Bottom" ? !canLand : collision.gameObject->nameContains("Rocket");
    if (!destroys) return;
    if (immune) {
        // The shield takes the hit; each hit restarts its shutdown.
        if (auto* shield = gameObject().getComponentInChildren<PowerUpImmunity>()) shield->Deactivate();
        return;
    }
    // The cause is set before DestroyRocket so that it is in place when GameOver runs.
    deathCause = contactDeathCause(part, collision.otherObject);
    AudioManager::PlayIn(scene(), sound::Explosion);
    DestroyRocket();
    auto* stats = scene().findObjectOfType<StatisticsManager>();
    if (!stats || !collision.otherObject) return;
    const eng::GameObject& other = *collision.otherObject;
    if (other.nameContains("Platform") || other.nameContains("Planet")) countOne(stats->total_deaths_platform);
    if (other.nameContains("Moon")) countOne(stats->total_deaths_moon);
    if (other.nameContains("Asteroid")) countOne(stats->total_deaths_asteroids);
}

// The rocket is switched off, not freed, so its fields and platform list remain for a continue to
// build on.
void Player::DestroyRocket() {
    if (explosion) explosion->play();
    if (gamemanager) gamemanager->GameOver();
    gameObject().setActive(false);
}

void Player::addPlatform(eng::GameObject* platform) {
    if (platform) platforms.emplace_back(platform);
}

// Removes the first match only; addPlatform does not check for duplicates, so a platform added
// twice needs two removals.
void Player::removePlatform(eng::GameObject* platform) {
    if (!platform) return;
    auto it = std::find_if(platforms.begin(), platforms.end(),
                           [platform](const eng::Ref<eng::GameObject>& p) { return p.get() == platform; });
    if (it != platforms.end()) platforms.erase(it);
}

void Player::Refuel() {
    if (!fuel) return;
    fuel->current_fuel = fuel->max_fuel;
    fuel->isEmpty = false;
}

void Player::ActivateSuccessParticless() {
    if (success) success->play();
}

void Player::Fire(bool active) {
    fireActive = active;
    StopTorque();
}

// Sets both flags without a sound. The next gear scan still decides: near a "Field" it finds legs
// false and lowers the gear again, this time with the sound.
void Player::ResetLegs() {
    legs = false;
    foundLegs = false;
    if (animator) animator->setBool("Legs", false);
}

void Player::DeployLegs() {
    legs = true;
    foundLegs = true;
    if (animator) animator->setBool("Legs", true);
}

void Player::PutAtRest() {
    fireActive = false;
    // Otherwise a "Bottom" contact before the next step would be judged by the speed from before
    // the continue.
    canLand = true;
    falling_timer = 0;
    if (animator) animator->setBool("canLand", true);
    if (!body) return;
    body->setVelocity({});
    body->setAngularVelocity(0);
}

void Player::AddTorque(float torque) {
    if (body) body->addTorque(torque);
}

// Zeroes the spin, not the angle. PlayerControllerKeyboard calls this on each step before adding
// torque, so turning does not build up while a key is held.
void Player::StopTorque() {
    if (body) body->setAngularVelocity(0);
}

void Player::writeReport(nlohmann::json& game) const {
    nlohmann::json r;
    eng::Vec3 p = transform().position();
    r["position"] = {p.x, p.y};
    eng::Vec2 v = body ? body->velocity() : eng::Vec2{};
    r["velocity"] = {v.x, v.y};
    r["angle"] = transform().rotation();
    r["fuel"] = fuel ? fuel->current_fuel : 0.f;
    r["maxFuel"] = fuel ? fuel->max_fuel : 0.f;
    r["cans"] = fuel ? fuel->CanCount() : 0;
    r["empty"] = fuel ? fuel->isEmpty : false;
    r["legs"] = legs;
    r["canLand"] = canLand;
    r["fireActive"] = fireActive;
    r["active"] = gameObject().activeInHierarchy();
    game["rocket"] = std::move(r);
}

} // namespace game
