#pragma once
// The hazards' procedural art: the asteroids' rocks (a few looks per size,
// lit from the upper right) and the look of an asteroid's explosion.
#include "platform/render/Sprite.h"

namespace eng {
class ParticleSystem;
}

namespace scenes::art {

inline constexpr int kRockSizes = 4; // big, medium, small, tiny

// The next of a few rock looks of a size (0 .. kRockSizes - 1), in turn so
// that neighbours rarely match; `radius` in world units, made once per look
// and shared.
eng::SpritePtr nextRockSprite(int size, float radius, const char* name);

// The three layers of an asteroid's explosion, each applied to a fresh
// particle system: dust behind a short hot flash, and tumbling rock chips.
void explosionDust(eng::ParticleSystem& ps);
void explosionFlash(eng::ParticleSystem& ps);
void explosionRubble(eng::ParticleSystem& ps);

} // namespace scenes::art
