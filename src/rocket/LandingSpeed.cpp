/*
 * Rounds a speed away from the limit, then compares the rounded value with the limit again.
 */
#include "rocket/LandingSpeed.h"

#include <cmath>
#include <cstdio>

namespace game {
namespace {

std::string tenths(double value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", value);
    return buf;
}

} // namespace

// With a safe speed of 5, 4.97 gives floor(49.7) / 10 = 4.9, and 5.02 gives ceil(50.2) / 10 = 5.1.
std::string landingSpeedText(float speed, float safeSpeed) {
    const double v = speed, limit = safeSpeed;
    if (v < limit) {
        double shown = std::floor(v * 10 + 1e-9) / 10;
        if (shown >= limit) shown = std::floor(limit * 10 - 1e-6) / 10;
        return tenths(shown < 0 ? 0 : shown);
    }
    double shown = std::ceil(v * 10 - 1e-9) / 10;
    if (shown < limit) shown = std::ceil(limit * 10 - 1e-9) / 10;
    return tenths(shown);
}

std::string safeSpeedText(float safeSpeed) { return tenths(std::round(double(safeSpeed) * 10) / 10); }

} // namespace game
