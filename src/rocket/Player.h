#pragma once
// Makes the rocket fly, land and die: thrust along its up axis, the camera
// follow, the landing-speed light and gear, the engine sound ramp, the
// out-of-fuel fall timer and the crash rules on contact.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/math/Math.h"
#include "rocket/DeathCause.h"

namespace eng {
class Camera;
class Rigidbody2D;
class ParticleSystem;
class Animator;
class AudioSource;
} // namespace eng

namespace game {

class GameManager;
class Fuel;

class Player : public eng::Component {
public:
    bool pause = false;
    eng::Ref<eng::Camera> camera;
    float camera_offset_y = 0; // editor-set
    eng::Vec3 offset{0, 0, -10};
    eng::Ref<GameManager> gamemanager;
    eng::Ref<eng::Rigidbody2D> body;
    eng::Ref<eng::ParticleSystem> fire;
    eng::Ref<eng::ParticleSystem> explosion;
    eng::Ref<eng::ParticleSystem> explosion2;
    eng::Ref<eng::ParticleSystem> success;
    eng::Ref<eng::Animator> animator;
    float force = 0; // editor-set
    float rotation = 0;
    float sideforce = 0;
    float upforce = 0;
    bool immune = false;
    float maxLandSpeed = 0; // editor-set
    bool canLand = false;
    bool legs = false;
    eng::Vec2 finalForce{};
    eng::Ref<Fuel> fuel;
    bool fireActive = false;
    std::vector<eng::Ref<eng::GameObject>> platforms;
    float radiusForDeploy = 0; // editor-set
    bool foundLegs = false;
    eng::Ref<eng::AudioSource> audio_fire_1;
    float maxVolume = 0;               // editor-set
    float startPitch = 0;              // editor-set
    float endPitch = 0;                // editor-set
    float soundPitchAcceleration = 0;  // editor-set
    float soundVolumeAcceleration = 0; // editor-set
    float soundTimer = 0;
    float falling_timer = 0;
    float falling_duration = 3;
    // Why the rocket was last destroyed, and the speed the landing test last saw.
    DeathCause deathCause = DeathCause::None;
    float testedSpeed = 0;

    void addPlatform(eng::GameObject* platform);
    void removePlatform(eng::GameObject* platform);
    bool IsStill() const;
    bool CanLand();
    // The landing-speed test on the current velocity, without recording it:
    // what the next physics step's test will find.
    bool SafeToTouchDown() const;
    float Speed() const;
    void Refuel();
    void ActivateSuccessParticless();
    // The engine's hum is muted while paused: the step that would fade it does not run.
    void Pause();
    void Resume();
    void Fire(bool active);
    void ResetLegs();
    void DeployLegs();
    void AddTorque(float torque);
    void StopTorque();
    void setImmune(bool value) { immune = value; }
    // After a continue: no motion, the landing test and the empty-tank fall
    // timer as at a fresh spawn, so the rocket stands where it was put.
    void PutAtRest();

    void awake() override;
    void start() override;
    void fixedUpdate(float dt) override;
    void onContactBegin(const eng::Collision& collision) override;
    void writeReport(nlohmann::json& game) const override;

private:
    void followWithCamera(eng::Vec2 p);
    void updateLandingGear();
    void updateEngineSound(float dt);
    void DestroyRocket();

    std::vector<eng::Transform*> searchScratch_; // kept between steps so the gear scan allocates nothing
};

} // namespace game
