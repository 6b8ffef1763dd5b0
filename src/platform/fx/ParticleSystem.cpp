/*
 * Runs a particle effect on a fixed pool whose first count_ slots are the live particles. Each
 * update ages and moves them, then advances the emission cycle and adds new ones, and last records
 * the emitter's position for the next frame. Automatic emission and emit() build particles from
 * the settings through emitFrom(), while emitAt() and setParticles() write them as given. Playing
 * ends when the cycle is done and no particle is left.
 */
#include "platform/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace eng {
namespace {
// A longer jump between two frames is a teleport (a respawn), not flight:
// rate emission then starts afresh at the new place instead of smearing
// particles along the jump.
constexpr float kTeleportDistance = 5.f;
} // namespace

void ParticleSystem::awake() {
    static std::uint32_t seeds = 0;
    rng_ ^= (++seeds) * 0x9E3779B9u;
    // Zero must be avoided: xorshift would return zero from it forever.
    if (rng_ == 0) rng_ = 1;
    ensurePool();
}

void ParticleSystem::start() {
    if (playOnAwake && !controlled_) play();
}

void ParticleSystem::play() {
    controlled_ = true;
    // A stopped system whose particles are still alive passes this test, so it restarts at once
    // and keeps them.
    if (playing_ && !cycleDone_) return;
    playing_ = true;
    cycleDone_ = false;
    time_ = 0;
    rateCarry_ = 0;
    hasLastPosition_ = false;
}

void ParticleSystem::stop() {
    controlled_ = true;
    cycleDone_ = true;
    playing_ = count_ > 0;
}

void ParticleSystem::clear() {
    count_ = 0;
    if (cycleDone_) playing_ = false;
}

bool ParticleSystem::isEmitting() const { return playing_ && !cycleDone_ && emission_; }

float ParticleSystem::random01() {
    // xorshift32: the effect's own generator, so that visuals never shift
    // the draws of the game's shared one.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the result reaches 0 but stays below 1.
    return static_cast<float>(rng_ >> 8) * (1.f / 16777216.f);
}

void ParticleSystem::ensurePool() {
    const size_t size = static_cast<size_t>(std::max(0, maxParticles));
    if (pool_.size() == size) return;
    pool_.resize(size);
    // A smaller maxParticles drops the live particles at the end of the pool.
    count_ = std::min(count_, static_cast<int>(size));
}

// The slot still holds an old particle's values, so the caller must set every field. Returns null
// when the pool is full.
Particle* ParticleSystem::spawn() {
    ensurePool();
    if (count_ >= static_cast<int>(pool_.size())) return nullptr;
    return &pool_[static_cast<size_t>(count_++)];
}

ParticleSystem::Emitter ParticleSystem::emitter() const {
    const Transform& t = transform();
    const Vec3 s3 = t.lossyScale();
    // One factor stands for both axes, mirrored or not: a scale of (2, -4) gives 3.
    const float s = 0.5f * (std::fabs(s3.x) + std::fabs(s3.y));
    Emitter e{};
    if (simulationSpace == SimulationSpace::World) {
        e.position = t.position().xy();
        e.rotation = t.rotation();
        e.shapeScale = s;
        e.bodyScale = scalingMode == ScalingMode::Hierarchy ? s : 1.f;
    } else {
        // Local particles are drawn through the object's transform, which
        // applies the scale in Hierarchy mode.
        e.rotation = 0;
        // In Shape mode drawing leaves the scale out, so the disc radius has to carry it here.
        e.shapeScale = scalingMode == ScalingMode::Hierarchy ? 1.f : s;
        e.bodyScale = 1;
    }
    e.previous = e.position;
    // Without a recent position nearby, previous equals position and the emission path shrinks to
    // a point.
    if (hasLastPosition_ && (lastEmitterPosition_ - e.position).sqrLength() < kTeleportDistance * kTeleportDistance)
        e.previous = lastEmitterPosition_;
    return e;
}

void ParticleSystem::emitFrom(const Emitter& e, float along, float preAge) {
    Particle* p = spawn();
    if (!p) return;
    const float angle = e.rotation + direction + (random01() * 2 - 1) * coneAngle;
    // The square root spreads particles evenly over the disc; a plain random radius would crowd
    // the centre.
    const float radius = shapeRadius * e.shapeScale * std::sqrt(random01());
    const Vec2 offset = Vec2{radius, 0}.rotated(random01() * 360.f);
    p->position = e.previous + (e.position - e.previous) * along + offset;
    p->velocity = Vec2{1, 0}.rotated(angle) * (startSpeed.at(random01()) * e.bodyScale);
    p->size = startSize.at(random01()) * e.bodyScale;
    p->rotation = startRotation.at(random01());
    p->angularVelocity = angularVelocity.at(random01());
    p->color = startColor;
    // The floor keeps the lifetime above zero, even for a zero or negative setting.
    p->lifetime = std::max(1e-3f, startLifetime.at(random01()));
    p->age = 0;
    if (preAge > 0) {
        p->age = preAge;
        p->position += p->velocity * preAge;
    }
}

// Covers cycle times from `from` up to but not including `to`, so a burst on the border of two
// frames fires once. A burst set at `duration` or later does not fire.
void ParticleSystem::emitDuring(const Emitter& e, float from, float to, float dt) {
    for (const ParticleBurst& b : bursts)
        if (from <= b.time && b.time < to)
            for (int i = 0; i < b.count; ++i)
                emitFrom(e, 1, 0);
    // The fraction is carried over: 30 per second at 60 frames per second adds 0.5 a frame, one
    // particle every second frame.
    rateCarry_ += std::max(0.f, rateOverTime) * (to - from);
    const int n = static_cast<int>(rateCarry_);
    rateCarry_ -= static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        // Spread over the frame, along the emitter's path: a moving flame
        // stays a continuous plume instead of a row of clumps.
        const float along = random01();
        // With along at 0.25 the particle starts a quarter of the way along the path and is
        // already 0.75 of the frame old.
        emitFrom(e, along, (1 - along) * dt);
    }
}

void ParticleSystem::simulate(float dt) {
    if (dt <= 0 || count_ == 0) return;
    Vec2 g = gravity * gravityModifier;
    // Turned against the object's rotation so that gravity keeps its world direction once the
    // object's transform is applied.
    if (simulationSpace == SimulationSpace::Local) g = g.rotated(-transform().rotation());
    // Damping 2 over 0.1 s keeps 0.8 of the speed. The clamp at 0 stops a long frame from
    // reversing the motion.
    const float keep = damping > 0 ? std::max(0.f, 1 - damping * dt) : 1.f;
    for (int i = 0; i < count_;) {
        Particle& p = pool_[static_cast<size_t>(i)];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last live particle fills the gap and i stays put, so it is still processed this
            // frame. Pool order is therefore not birth order.
            p = pool_[static_cast<size_t>(--count_)];
            continue;
        }
        p.velocity = (p.velocity + g * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        ++i;
    }
}

void ParticleSystem::update(float dt) {
    ensurePool();
    // Runs before emission, because new particles already carry their share of this frame as
    // pre-age and would otherwise move twice.
    simulate(dt);
    const Emitter e = emitter();
    if (playing_ && !cycleDone_ && dt > 0) {
        float from = time_, to = time_ + dt;
        if (duration > 0 && to >= duration) {
            if (emission_) emitDuring(e, from, duration, dt);
            if (looping) {
                // With duration 1, a step from 0.95 to 1.05 emits for 0.95 to 1 above, then for 0
                // to 0.05 here.
                to = std::fmod(to - duration, duration);
                if (emission_) emitDuring(e, 0, to, dt);
                time_ = to;
            } else {
                time_ = duration;
                cycleDone_ = true;
            }
        } else if (duration <= 0 && !looping) {
            cycleDone_ = true; // an empty cycle: a system fed through setParticles
        } else {
            if (emission_) emitDuring(e, from, to, dt);
            // The cycle advances even with emission off, so bursts passed meanwhile are skipped,
            // not saved up.
            time_ = to;
        }
    }
    if (playing_ && cycleDone_ && count_ == 0) playing_ = false;
    lastEmitterPosition_ = e.position;
    hasLastPosition_ = true;
}

void ParticleSystem::emit(int count) {
    const Emitter e = emitter();
    for (int i = 0; i < count; ++i)
        emitFrom(e, 1, 0);
}

void ParticleSystem::emitAt(Vec2 position, Vec2 velocity, float size, Color color, float lifetime) {
    Particle* p = spawn();
    if (!p) return;
    *p = Particle{};
    p->position = position;
    p->velocity = velocity;
    p->size = size;
    p->color = color;
    p->lifetime = lifetime;
}

void ParticleSystem::setParticles(std::span<const Particle> particles) {
    ensurePool();
    const size_t n = std::min(particles.size(), pool_.size());
    if (n < particles.size() && !warnedCut_) {
        warnedCut_ = true;
        Log::warning("ParticleSystem on " + std::string(gameObject().name()) + ": " + std::to_string(particles.size()) +
                     " particles given, " + std::to_string(pool_.size()) + " kept (maxParticles)");
    }
    // Live particles are overwritten from slot 0; the cycle and playing state stay as they were.
    std::copy_n(particles.begin(), n, pool_.begin());
    count_ = static_cast<int>(n);
}

} // namespace eng
