#pragma once
// One particle of a ParticleSystem. Position and velocity are in the
// system's simulation space (world units, or the object's local units).
#include "platform/math/Math.h"

namespace eng {

struct Particle {
    Vec2 position{};
    Vec2 velocity{};           // units per second
    float rotation = 0;        // degrees (squares)
    float angularVelocity = 0; // degrees per second
    float size = 0.2f;         // diameter at birth, units
    Color color{};             // at birth; the system's colour over lifetime tints it
    float lifetime = 1;        // seconds from birth to death
    float age = 0;             // seconds since birth
};

} // namespace eng
