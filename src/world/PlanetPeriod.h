#pragma once
// The planet rhythm of a run. With P planet systems per cycle, the spawn made
// at a score s with s mod P == P - 1 places a planet system, and the one
// before it (s mod P == P - 2) is always a shop. Score 0 never counts, and a
// P of 0 or below turns both off. The remainder keeps the sign of s.
#include <cstdint>

namespace game {

inline bool IsPlanetDue(std::int32_t score, std::int32_t period) {
    return period > 0 && score != 0 && score % period == period - 1;
}

inline bool IsPlanetNextButOne(std::int32_t score, std::int32_t period) {
    return period > 0 && score != 0 && score % period == period - 2;
}

} // namespace game
