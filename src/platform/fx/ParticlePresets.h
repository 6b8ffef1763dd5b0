#pragma once
// Ready-tuned settings for common effects, for scene code to start from and
// adjust: each sets the fields of a fresh ParticleSystem.
// Sizes and speeds are world units for an object of scale 1; the object's
// scale enlarges them (ScalingMode::Hierarchy).
namespace eng {

class ParticleSystem;

namespace presets {

// A fireball: one burst of soft glows thrown every way, slowing and cooling
// from yellow-white to dark red. Not looping, not playing until play().
void explosion(ParticleSystem& ps);
// Hull fragments: tumbling squares under gravity, alpha blended. Not playing until play().
void debris(ParticleSystem& ps);
// A celebration: bright streaks sprayed upward that arc and fade. Not playing until play().
void successBurst(ParticleSystem& ps);
// A system that only shows particles handed to it (setParticles, emitAt):
// no emission of its own, object-local positions that ignore its scale,
// additive glows.
void placedParticles(ParticleSystem& ps);

} // namespace presets
} // namespace eng
