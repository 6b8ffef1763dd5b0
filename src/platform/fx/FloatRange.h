#pragma once
// A closed range of floats that particle settings draw from (min == max: a constant).
namespace eng {

struct FloatRange {
    float min = 0, max = 0;
    constexpr FloatRange() = default;
    constexpr FloatRange(float value) : min(value), max(value) {}
    constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
    // `u` in [0, 1] picks the point between min and max.
    constexpr float at(float u) const { return min + (max - min) * u; }
};

} // namespace eng
