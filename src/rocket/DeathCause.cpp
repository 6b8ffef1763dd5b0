#include "rocket/DeathCause.h"

#include "platform/core/GameObject.h"
#include "rocket/LandingSpeed.h"

namespace game {

DeathCause contactDeathCause(std::string_view part, const eng::GameObject* other) {
    auto hit = [other](std::string_view kind) { return other && other->nameContains(kind); };
    // What was hit names the cause first: feet that land on an asteroid were still hit by it.
    if (hit("Asteroid")) return DeathCause::Asteroid;
    if (hit("Moon")) return DeathCause::Moon;
    if (part == "Bottom") return DeathCause::TouchdownTooFast;
    if (hit("Planet")) return DeathCause::HullHitPlanet;
    if (hit("Platform")) return DeathCause::HullHitPlatform;
    return DeathCause::HullHitSomething;
}

namespace {
// After a no-break space: a wrapped line never parts a number from its unit.
constexpr const char* kMetresPerSecond = "\u00a0m/s";
} // namespace

std::string deathCauseText(DeathCause cause, float speed, float safeSpeed) {
    switch (cause) {
    case DeathCause::TouchdownTooFast:
        return "Touched down too fast: " + landingSpeedText(speed, safeSpeed) + kMetresPerSecond + " (safe: below " +
               safeSpeedText(safeSpeed) + kMetresPerSecond + ")";
    case DeathCause::HullHitPlatform:
        return "The hull hit a platform: land on the legs";
    case DeathCause::HullHitPlanet:
        return "The hull hit a planet";
    case DeathCause::HullHitSomething:
        return "The hull hit something";
    case DeathCause::Asteroid:
        return "Hit by an asteroid";
    case DeathCause::Moon:
        return "Hit a moon";
    case DeathCause::OutOfFuel:
        return "Out of fuel, moving too fast";
    case DeathCause::None:
        break;
    }
    return "";
}

} // namespace game
