#pragma once
// Which crash rule ended the rocket, and the line that tells the player.
#include <string>
#include <string_view>

namespace eng {
class GameObject;
}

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

// The cause of a destroying contact: the part of the rocket that touched
// ("Bottom" for the feet) and what it touched, told apart by name.
DeathCause contactDeathCause(std::string_view part, const eng::GameObject* other);

// One short line for the game-over screen; `speed` and `safeSpeed` are the
// tested and the safe landing speed, used by a touchdown that was too fast.
std::string deathCauseText(DeathCause cause, float speed, float safeSpeed);

} // namespace game
