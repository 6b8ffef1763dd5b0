#include "rocket/DeathCause.h"

#include "rocket/LandingSpeed.h"

namespace game {
bool nameContains(std::string_view name, std::string_view word) { return name.find(word) != std::string_view::npos; }

DeathCause contactDeathCause(std::string_view part, std::string_view other) {
    // What was hit names the cause first: feet that land on an asteroid were still hit by it.
    if (nameContains(other, "Asteroid")) return DeathCause::Asteroid;
    if (nameContains(other, "Moon")) return DeathCause::Moon;
    if (part == "Bottom") return DeathCause::TouchdownTooFast;
    if (nameContains(other, "Planet")) return DeathCause::HullHitPlanet;
    if (nameContains(other, "Platform")) return DeathCause::HullHitPlatform;
    return DeathCause::HullHitSomething;
}

std::string deathCauseText(DeathCause cause, float speed, float safeSpeed) {
    switch (cause) {
    case DeathCause::TouchdownTooFast:
        return "Touched down too fast: " + landingSpeedText(speed, safeSpeed) + " m/s (safe: below " +
               safeSpeedText(safeSpeed) + ")";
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
        return "Ran out of fuel and fell too fast";
    case DeathCause::None:
        break;
    }
    return "";
}

} // namespace game
