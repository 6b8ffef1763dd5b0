#pragma once
// A colour gradient: colour keys (time in [0, 1], colour with alpha) blended
// linearly; before the first key its colour holds, after the last key its.
// With no keys it is opaque white.
#include <initializer_list>
#include <vector>

#include "platform/core/Recycler.h"
#include "platform/math/Math.h"

namespace eng {

struct GradientKey {
    float time = 0;
    Color color{};
};

class Gradient {
public:
    Gradient() = default;
    Gradient(std::initializer_list<GradientKey> keys);
    static Gradient constant(Color color) { return Gradient({{0, color}}); }
    static Gradient between(Color start, Color end) { return Gradient({{0, start}, {1, end}}); }

    const RecycledVector<GradientKey>& keys() const { return keys_; }

    // Allocation-free.
    Color evaluate(float t) const;

private:
    void sortKeys();
    // Recycled: effects made and destroyed all through a run carry gradients.
    RecycledVector<GradientKey> keys_;
};

// Channel-wise product (a tint).
constexpr Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

} // namespace eng
