#pragma once
// Editor-set values of the shop, the power-ups, the laser beam and the
// floating messages. World units are metres; interface units are canvas
// units of the 1080x1920 portrait reference.
#include "scenes/tuning/HazardTuning.h"

namespace scenes::tuning {

struct ShopTuning {
    // A platform leg pays about 1 cube; a can every few landings, the power-ups after a good run.
    int fuelPrice = 3;
    int magnetPrice = 8;    // the asteroid repeller
    int immunityPrice = 10; // the shield
    int laserPrice = 5;     // one charge
};

struct LaserTuning {
    bool debug = false;
    // The view reaches about 8.5 units up and 4.8 to the side: anything on screen is in reach.
    float range = 12;
    int charges = 0;
    float cooldown = 2;
    float duration = 0.35f;     // the beam's shown time
    float destroy_delay = 0.3f; // its fade after that
    int resolution = 40;        // beam particles between the rocket and the target
    float particleSize = 0.7f;
};

struct ImmunityTuning {
    bool debug = false;
    // Long enough to fly clear of what broke the shield.
    float deactivationTime = 2;
    float radius = 1.25f;          // the shield picture around the rocket's middle
    float breakDimOpacity = 0.25f; // the picture in the off half of a blink while it shuts down
};

struct RepellerTuning {
    bool debug = false;
    float duration = 12;
    // Past the asteroids' spawn ring (13 to 19 units out): none spawns while the
    // field is on, and those already inside are pushed out of the area.
    float fieldRadius = 20;
    float push = 9; // units/s² at the rocket, falling to 0 at the field's edge
};

struct FloatingTextTuning {
    float riseHeight = 260; // canvas units over the message's 9 seconds
    float fontSize = 76;
};

struct PowerUpTuning {
    ShopTuning shop;
    LaserTuning laser;
    ImmunityTuning immunity;
    RepellerTuning repeller;
    FloatingTextTuning floatingText;
};

inline constexpr PowerUpTuning powerups{};

constexpr bool powerupsValid(const PowerUpTuning& t) {
    return t.shop.fuelPrice >= 0 && t.shop.magnetPrice >= 0 && t.shop.immunityPrice >= 0 && t.shop.laserPrice >= 0 &&
           t.laser.range > 0 && t.laser.cooldown >= 0 && t.laser.charges >= 0 && t.laser.duration > 0 &&
           t.laser.destroy_delay >= 0 && t.laser.resolution > 0 && t.immunity.deactivationTime > 0 &&
           t.repeller.duration > 0 && t.repeller.fieldRadius > 0;
}
static_assert(powerupsValid(powerups), "power-up tuning: prices and counts may not be negative, and times, ranges "
                                       "and the beam resolution must be above 0");
static_assert(powerups.repeller.fieldRadius > static_cast<float>(hazards.maxRadius),
              "power-up tuning: the repeller's field must reach past the asteroids' spawn ring");

} // namespace scenes::tuning
