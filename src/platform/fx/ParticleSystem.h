#pragma once
// A particle effect: emits particles from its object over time and in
// bursts, moves them under gravity and damping on game time (frozen while
// the time scale is 0) and draws them as glows, discs, squares or streaks.
// Particles live in a pool of `maxParticles`, allocated once: emission past
// it is dropped, and a frame allocates nothing.
//
// Lifecycle: playing (an emission cycle of `duration` seconds, repeated when
// `looping`) -> stop() ends emission while live particles finish -> not
// playing once a stopped or finished cycle has no particle left. Emission
// can also be switched off while playing (a flame between thrusts).
//
// The public fields are editor-set values; change them at set-up. Angles in
// degrees, sizes are diameters in units, speeds in units per second.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/fx/FloatRange.h"
#include "platform/fx/Gradient.h"
#include "platform/fx/Particle.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Ease.h"

namespace eng {

enum class ParticleShape {
    Glow,   // soft round spot, best with additive blending
    Circle, // solid disc
    Square, // turns with the particle's rotation
    Streak, // stretched along the velocity, fading toward its tail
};

enum class SimulationSpace {
    World, // particles stay where they were emitted when the object moves
    Local, // particles move with the object; positions are object-local
};

enum class ScalingMode {
    Hierarchy, // the object's scale scales the emitter shape, speeds and sizes
    Shape,     // the object's scale scales the emitter shape only
};

struct ParticleBurst {
    float time = 0; // seconds into the cycle
    int count = 10;
};

class ParticleSystem : public Renderer {
public:
    // Cycle.
    float duration = 1;
    bool looping = true;
    bool playOnAwake = true; // starts before the first frame unless played or stopped earlier
    int maxParticles = 256;
    SimulationSpace simulationSpace = SimulationSpace::World;
    ScalingMode scalingMode = ScalingMode::Hierarchy;

    // Drawn once per particle at birth.
    FloatRange startLifetime{0.8f, 1.2f};
    FloatRange startSpeed{1.5f, 3.f};
    FloatRange startSize{0.15f, 0.3f};
    FloatRange startRotation{0, 360};
    FloatRange angularVelocity{0, 0};
    Color startColor{};

    // Emission: particles per second while playing, plus bursts in each cycle.
    float rateOverTime = 20;
    RecycledVector<ParticleBurst> bursts;

    // Emitter shape: a disc of `shapeRadius` around the object; particles fly
    // out within `coneAngle` degrees either side of `direction` (object frame,
    // 90 = the object's up; a cone of 180 sprays every way).
    float shapeRadius = 0;
    float direction = 90;
    float coneAngle = 20;

    // Forces.
    Vec2 gravity{0, -9.81f};
    float gravityModifier = 0;
    float damping = 0; // share of the speed lost per second

    // Over lifetime: size multiplier from 1 at birth to `sizeAtEnd` at death,
    // through `sizeEase`; colour tinted by the gradient at age / lifetime.
    float sizeAtEnd = 1;
    Ease sizeEase = Ease::Linear;
    Gradient colorOverLifetime;

    // Look.
    ParticleShape shape = ParticleShape::Glow;
    BlendMode blend = BlendMode::Add;
    float streakSeconds = 0.06f; // a streak spans this much of its flight

    // Starts (or restarts a finished) cycle. No effect on a cycle in progress.
    void play();
    // Ends emission; live particles play out.
    void stop();
    // Removes every live particle at once.
    void clear();
    bool isPlaying() const { return playing_; }
    // Playing, emission on and inside the cycle.
    bool isEmitting() const;
    void setEmission(bool on) { emission_ = on; }
    bool emission() const { return emission_; }

    // Emits `count` particles now with the settings above, playing or not.
    void emit(int count);
    // One particle exactly as given, in the simulation space.
    void emitAt(Vec2 position, Vec2 velocity, float size, Color color, float lifetime);
    // Replaces the live particles with these (cut at maxParticles).
    void setParticles(std::span<const Particle> particles);
    std::span<const Particle> particles() const { return {pool_.data(), static_cast<size_t>(count_)}; }
    int particleCount() const { return count_; }

    void awake() override;
    void start() override;
    void update(float dt) override;
    void draw(RenderContext& ctx) override;

private:
    struct Emitter {
        Vec2 position, previous; // simulation space; `previous` at the last frame
        float rotation;          // degrees, simulation space
        float shapeScale, bodyScale;
    };
    Emitter emitter() const;
    void ensurePool();
    Particle* spawn();
    void emitFrom(const Emitter& e, float along, float preAge);
    void emitDuring(const Emitter& e, float from, float to, float dt);
    void simulate(float dt);
    float random01();

    RecycledVector<Particle> pool_; // recycled: effects come and go all through a run
    int count_ = 0;
    float time_ = 0;
    float rateCarry_ = 0;
    Vec2 lastEmitterPosition_{};
    bool hasLastPosition_ = false;
    bool playing_ = false;
    bool cycleDone_ = false;
    bool emission_ = true;
    bool controlled_ = false; // play() or stop() came before start()
    bool warnedCut_ = false;
    std::uint32_t rng_ = 0;
};

} // namespace eng
