/*
 * Fills in the public settings of a particle system; nothing is emitted here. The three burst
 * effects share one scheme: no steady rate, a single burst at time 0 and a one-second cycle that
 * does not loop, so each play() from rest gives one shot. Fields a preset does not mention keep
 * the value they had, which is why a fresh system is expected.
 */
#include "platform/fx/ParticlePresets.h"

#include "platform/fx/ParticleSystem.h"

namespace eng::presets {

void explosion(ParticleSystem& ps) {
    ps.looping = false;
    ps.playOnAwake = false;
    ps.duration = 1;
    // Room for the burst of 50 plus 46 particles still alive from an earlier play; beyond that,
    // new ones are dropped.
    ps.maxParticles = 96;
    ps.rateOverTime = 0;
    ps.bursts = {{0, 50}};
    ps.startLifetime = {0.4f, 1.f};
    ps.startSpeed = {0.6f, 4.5f};
    ps.startSize = {0.35f, 0.8f};
    ps.sizeAtEnd = 1.8f;
    ps.sizeEase = Ease::QuadOut;
    // At a frame of 1/60 s this keeps about 94% of the speed each frame (1 - 3.5 / 60).
    ps.damping = 3.5f;
    // The cone reaches this far to either side of the direction, so 180 covers the full circle.
    ps.coneAngle = 180;
    ps.shapeRadius = 0.2f;
    ps.shape = ParticleShape::Glow;
    ps.blend = BlendMode::Add;
    ps.colorOverLifetime = Gradient({{0, {1, 0.95f, 0.7f, 0.55f}},
                                     {0.2f, {1, 0.7f, 0.2f, 0.8f}},
                                     {0.6f, {0.9f, 0.25f, 0.08f, 0.5f}},
                                     {1, {0.4f, 0.05f, 0.05f, 0}}});
}

void debris(ParticleSystem& ps) {
    ps.looping = false;
    ps.playOnAwake = false;
    ps.duration = 1;
    ps.maxParticles = 32;
    ps.rateOverTime = 0;
    ps.bursts = {{0, 16}};
    ps.startLifetime = {1.2f, 2.f};
    ps.startSpeed = {2.f, 5.f};
    ps.startSize = {0.08f, 0.22f};
    // The range spans zero so that pieces tumble both ways, at up to one and a half turns per
    // second.
    ps.angularVelocity = {-540, 540};
    ps.gravityModifier = 0.35f;
    ps.damping = 0.5f;
    ps.coneAngle = 180;
    ps.shape = ParticleShape::Square;
    ps.blend = BlendMode::Alpha;
    ps.colorOverLifetime =
        Gradient({{0, {0.95f, 0.96f, 1, 1}}, {0.7f, {0.6f, 0.64f, 0.72f, 1}}, {1, {0.45f, 0.48f, 0.55f, 0}}});
}

void successBurst(ParticleSystem& ps) {
    ps.looping = false;
    ps.playOnAwake = false;
    ps.duration = 1;
    ps.maxParticles = 64;
    ps.rateOverTime = 0;
    ps.bursts = {{0, 40}};
    ps.startLifetime = {0.6f, 1.1f};
    ps.startSpeed = {4.f, 8.f};
    ps.startSize = {0.04f, 0.07f};
    ps.gravityModifier = 0.6f;
    ps.damping = 1.5f;
    ps.direction = 90;
    // Around a direction of 90 this gives headings from 35 to 145 degrees.
    ps.coneAngle = 55;
    ps.shapeRadius = 0.3f;
    ps.shape = ParticleShape::Streak;
    ps.streakSeconds = 0.1f;
    ps.blend = BlendMode::Add;
    ps.colorOverLifetime =
        Gradient({{0, {0.85f, 1, 0.9f, 1}}, {0.5f, {0.35f, 1, 0.6f, 0.9f}}, {1, {0.1f, 0.6f, 1, 0}}});
}

void placedParticles(ParticleSystem& ps) {
    ps.looping = false;
    ps.playOnAwake = false;
    // With no length and no looping, the first update that advances time after play() ends the
    // cycle at once.
    ps.duration = 0;
    ps.maxParticles = 1024;
    ps.rateOverTime = 0;
    ps.simulationSpace = SimulationSpace::Local;
    ps.scalingMode = ScalingMode::Shape;
    ps.shape = ParticleShape::Glow;
    ps.blend = BlendMode::Add;
}

} // namespace eng::presets
