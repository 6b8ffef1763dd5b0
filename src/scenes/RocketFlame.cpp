/*
 * Fills in a particle system's settings for the engine flame, overwriting the fields it names and
 * nothing else.
 */
#include "scenes/RocketFlame.h"

#include "platform/fx/ParticleSystem.h"

namespace scenes::art {

void rocketFlame(eng::ParticleSystem& ps) {
    ps.looping = true;
    ps.duration = 1;
    ps.maxParticles = 128;
    // At 120 a second, living 0.45 seconds at most, about 54 are alive, well under the 128
    // allowed.
    ps.rateOverTime = 120;
    ps.startLifetime = {0.25f, 0.45f};
    ps.startSpeed = {3.f, 4.5f};
    ps.startSize = {0.4f, 0.6f};
    ps.sizeAtEnd = 0.15f;
    ps.sizeEase = eng::Ease::QuadIn;
    ps.direction = 270;
    ps.coneAngle = 9;
    ps.shapeRadius = 0.06f;
    ps.shape = eng::ParticleShape::Glow;
    ps.blend = eng::BlendMode::Add;
    ps.colorOverLifetime =
        eng::Gradient({{0, {1, 0.95f, 0.8f, 1}}, {0.3f, {1, 0.6f, 0.18f, 0.9f}}, {1, {0.75f, 0.12f, 0.05f, 0}}});
}

} // namespace scenes::art
