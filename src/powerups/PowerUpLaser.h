#pragma once
// The laser: bought charges, each one shot at the asteroid nearest to the
// rocket when it is within range, with a beam, a sound and the asteroid's
// explosion. After a shot (or a charge got while not ready) the laser cools
// down before its button comes back.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"

namespace eng {
class Button;
class Text;
} // namespace eng

namespace game {

class AsteroidManager;

class PowerUpLaser : public eng::Component {
public:
    bool debug = false; // editor-set: starts ready with 20 charges
    bool isActive = false;
    float range = 0; // editor-set, world units
    std::int32_t charges = 0;
    float cooldown = 0; // editor-set, seconds
    float elapsed_time = 0;
    eng::Ref<eng::Button> button;               // editor-set; carries a PowerUpButton
    eng::Ref<eng::Text> charges_text;           // editor-set
    eng::Template laser_prefab;                 // editor-set: LineParticle and Laser
    eng::Ref<AsteroidManager> asteroid_manager; // editor-set

    // What a press came to: no asteroid at all (void), none in range, a hit,
    // or not ready (no charge or cooling down).
    enum class Shot { NotReady, Void, OutOfRange, Hit };
    Shot Fire();
    void AddCharges(int n);
    void ResetCharges();
    // Seconds until a charge becomes usable; 0 when ready or without charges.
    float CooldownLeft() const;

    void start() override;
    void update(float dt) override;
    void fixedUpdate(float dt) override;

private:
    bool ChargesAvailable() const { return charges > 0; }
    eng::GameObject* FindClosesAsteroid(const eng::GameObject& rocket) const;
    static float GetDistance(const eng::GameObject& a, const eng::GameObject& b);
    bool IsInRange(float distance) const { return distance < range; }
    void CreateLaser(const eng::GameObject& rocket, const eng::GameObject& asteroid);
    void makeBeam(eng::Vec3 from, eng::Vec3 to);
    void UpdateText();
    bool IsLastShot() const { return charges == 1; }
    bool IsEmpty() const { return charges == 0; }
    void setInteractable(bool on);
};

// The beam's timer: after `duration` + `destroy_delay` it removes itself
// from the beam (the beam object goes by its own lifetime).
class Laser : public eng::Component {
public:
    float duration = 0; // editor-set
    float timer = 0;
    float destroy_delay = 0; // editor-set

    void fixedUpdate(float dt) override;
};

} // namespace game
