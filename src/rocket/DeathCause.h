#pragma once
// Which crash rule ended the rocket, and the line that tells the player.
#include <string>
#include <string_view>

namespace game {

enum class DeathCause {
    None,
    TouchdownTooFast,
    HullHitPlatform,
    HullHitPlanet,
    HullHitSomething,
    Asteroid,
    Moon,
    OutOfFuel
};

// Whether a scene object's name holds `word`: parts and hazards are told apart by name.
bool nameContains(std::string_view name, std::string_view word);

// The cause of a destroying contact: the part of the rocket that touched
// ("Bottom" for the feet) and the name of what it touched.
DeathCause contactDeathCause(std::string_view part, std::string_view other);

// One short line for the game-over screen; `speed` and `safeSpeed` are the
// tested and the safe landing speed, used by a touchdown that was too fast.
std::string deathCauseText(DeathCause cause, float speed, float safeSpeed);

} // namespace game
