#pragma once
// The engine's one shared random generator. Unseeded (random_device) by
// default; a seed makes runs repeatable for tests and replays.
#include <cstdint>
#include <random>

#include "platform/math/Math.h"

namespace eng {

class Random {
public:
    Random();
    void seed(std::uint64_t seed);

    // Uniform in [0, 1], both ends possible.
    float value();
    // Uniform point inside the unit disc.
    Vec2 insideUnitCircle();
    // Uniform float in [a, b], both ends possible.
    float range(float a, float b);
    // Uniform integer in [a, b); a when b <= a.
    int range(int a, int b);

    // The current engine's generator.
    static Random& shared();

private:
    std::mt19937_64 gen_;
};

// A point uniform over the ring between min() and max() around the origin, by
// rejection: a point of the unit disc times max(), drawn again while it lies
// nearer than min() (both asked again at every draw). It stops after
// `maxDraws` draws with the last point and false, so an empty ring from bad
// tuning cannot hang the game.
template <class MinFn, class MaxFn> bool sampleRing(Random& random, MinFn min, MaxFn max, int maxDraws, Vec2& out) {
    out = random.insideUnitCircle() * max();
    for (int draws = 1; out.length() < min(); ++draws) {
        if (draws >= maxDraws) return false;
        out = random.insideUnitCircle() * max();
    }
    return true;
}

} // namespace eng
