#pragma once
// The look of the rocket's engine flame, the game's own art on the engine's
// particle system.
namespace eng {
class ParticleSystem;
}

namespace scenes::art {

// A continuous additive plume out of the object's local down axis (direction
// 270), white-hot at the nozzle, red and gone at the tail. Looping; the
// rocket switches it with setEmission.
void rocketFlame(eng::ParticleSystem& ps);

} // namespace scenes::art
