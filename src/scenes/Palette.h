#pragma once
// The game's colours, shared by the world art and the interface.
#include "platform/math/Math.h"

namespace scenes::palette {

using eng::Color;

inline constexpr Color spaceDeep = Color::rgb(0x070b1a);
inline constexpr Color spaceMid = Color::rgb(0x121a3a);
inline constexpr Color panel = Color::rgb(0x141b38, 0.94f);
inline constexpr Color dialog = Color::rgb(0x141b38); // opaque: a lit label behind must not show through its text
inline constexpr Color panelEdge = Color::rgb(0x3a4a8c);
inline constexpr Color textLight = Color::rgb(0xf2f5ff);
inline constexpr Color textMuted = Color::rgb(0x9aa6d6);
inline constexpr Color accent = Color::rgb(0x38d39f);     // go, fuel, success
inline constexpr Color accentWarm = Color::rgb(0xffb347); // cubes, highlights
inline constexpr Color danger = Color::rgb(0xff5a6e);
inline constexpr Color buttonBlue = Color::rgb(0x3d6bff);
inline constexpr Color shadow = Color::rgb(0x000000, 0.45f);
inline constexpr Color hull = Color::rgb(0xe9edf7);
inline constexpr Color hullShade = Color::rgb(0xb7c0d8);
inline constexpr Color rocketRed = Color::rgb(0xff5a6e);
inline constexpr Color windowBlue = Color::rgb(0x4cc9f0);
inline constexpr Color metal = Color::rgb(0x5b6583);
inline constexpr Color flame = Color::rgb(0xff9a3c);

} // namespace scenes::palette
