#pragma once
// The landing-speed rule as the player reads it: a touchdown is survived
// strictly below the safe speed. Speeds are shown to a tenth, rounded so the
// number never contradicts the rule (a survivable speed never reads as the
// safe speed or more, a fatal one never reads below it).
#include <string>

namespace game {

// `speed` to one decimal, rounded down when it is below `safeSpeed` and up otherwise.
std::string landingSpeedText(float speed, float safeSpeed);
// The safe speed itself, to one decimal.
std::string safeSpeedText(float safeSpeed);

} // namespace game
