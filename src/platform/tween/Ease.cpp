/*
 * Clamps progress to [0, 1] and maps it through one closed formula per curve, without any state
 * between calls.
 */
#include "platform/tween/Ease.h"

#include <cmath>

namespace eng {
namespace {
constexpr float kPi = 3.14159265f;
// Period 0.3 with a quarter-period shift: the classic elastic parameters.
constexpr float kElasticPhase = 2 * kPi / 3;
constexpr float kBack = 1.70158f;
} // namespace

float evaluate(Ease ease, float t) {
    if (!(t > 0)) t = 0; // also catches NaN
    if (t > 1) t = 1;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::QuadIn:
        return t * t;
    case Ease::QuadOut:
        return t * (2 - t);
    case Ease::QuadInOut:
        return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::CubicOut: {
        float u = 1 - t;
        return 1 - u * u * u;
    }
    case Ease::SineInOut:
        return 0.5f - 0.5f * std::cos(kPi * t);
    case Ease::ExpoIn:
        // The formula alone would give 2^-10, about 0.001, at t = 0, so the exact end is returned
        // by hand.
        return t == 0 ? 0 : std::pow(2.f, 10 * t - 10);
    case Ease::ExpoOut:
        return t == 1 ? 1 : 1 - std::pow(2.f, -10 * t);
    case Ease::BackOut: {
        float u = t - 1;
        // Overshoots near the end but meets both ends: at t = 0, u is -1 and the terms sum to 1 -
        // (kBack + 1) + kBack = 0.
        return 1 + u * u * ((kBack + 1) * u + kBack);
    }
    case Ease::ElasticIn:
        if (t == 0 || t == 1) return t;
        return -std::pow(2.f, 10 * t - 10) * std::sin((10 * t - 10.75f) * kElasticPhase);
    case Ease::ElasticOut:
        if (t == 0 || t == 1) return t;
        return std::pow(2.f, -10 * t) * std::sin((10 * t - 0.75f) * kElasticPhase) + 1;
    }
    return t;
}

} // namespace eng
