/*
 * Draws all values from one 64-bit generator, so reseeding it restarts the whole sequence.
 */
#include "platform/core/Random.h"

#include "platform/core/Engine.h"

namespace eng {

namespace {
constexpr std::uint64_t kValueSteps = 1u << 24; // float-exact grid, 0 and 1 both reachable
}

Random::Random() {
    std::random_device rd;
    gen_.seed((static_cast<std::uint64_t>(rd()) << 32) ^ rd());
}

void Random::seed(std::uint64_t seed) { gen_.seed(seed); }

float Random::value() {
    // Both bounds are inclusive: 0 gives 0.0 and 2^24 gives exactly 1.0.
    std::uniform_int_distribution<std::uint64_t> d(0, kValueSteps);
    return static_cast<float>(d(gen_)) / static_cast<float>(kValueSteps);
}

Vec2 Random::insideUnitCircle() {
    std::uniform_real_distribution<float> d(-1.f, 1.f);
    // Points in the square's corners are redrawn, which keeps the disc evenly covered.
    for (;;) {
        Vec2 p{d(gen_), d(gen_)};
        if (p.sqrLength() <= 1.f) return p;
    }
}

float Random::range(float a, float b) { return a + (b - a) * value(); }

int Random::range(int a, int b) {
    if (b <= a) return a;
    // The distribution includes its upper bound, so range(0, 3) draws from 0 to 2.
    std::uniform_int_distribution<int> d(a, b - 1);
    return d(gen_);
}

Random& Random::shared() { return Engine::current().random(); }

} // namespace eng
