#pragma once
// The world's procedural art: platform looks, the launch pad, planets, moons,
// cubes and the way-finder arrow. Units are world units; a platform's deck is
// 3.2 x 0.4 centred on its origin (top at y = 0.2).
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Shape.h"

namespace eng {
class TrailRenderer;
}

namespace scenes::art {

inline constexpr eng::Vec2 kDeckSize{3.2f, 0.4f};

struct PlatformArt {
    std::vector<eng::Shape> shapes;
    std::vector<int> lights; // indices of the landing lights in `shapes`
    eng::Color lightColor;
};

// Variant 0..3: the classic hover pad, the rock, the crystal and the station.
PlatformArt platformVariant(int variant);
// A soft green wash and rim shown on a completed platform.
std::vector<eng::Shape> checkedGlow();
// The mast and board of a shop platform, at the deck's left end, clear of
// the rocket's speed readout on its right (its "SHOP" caption is a separate
// text).
std::vector<eng::Shape> shopSign();
// The launch pad at the start: a wide deck; top at y = 0.25.
PlatformArt launchPad(eng::Vec2 size);
// The service mast that stands on it beside the rocket, its origin at the
// foot of the mast, the arm reaching toward +x. Short and close to the
// rocket, so the way-finder's arrow and label pass outside it.
inline constexpr float kLaunchTowerWidth = 0.34f;
inline constexpr float kLaunchTowerHeight = 1.1f;
std::vector<eng::Shape> launchTower();

struct PlanetColors {
    eng::Color body, band, atmosphere;
};
// One of a few planet palettes, 0 .. kPlanetPalettes - 1.
inline constexpr int kPlanetPalettes = 4;
PlanetColors planetPalette(int index);
std::vector<eng::Shape> planet(float radius, const PlanetColors& colors);
// The pad on top of a planet: the deck plus struts reaching into the planet.
PlatformArt planetPad(float planetRadius);
std::vector<eng::Shape> moon(float radius);
// A moon's comet tail: a fading blue-white additive ribbon as wide as the moon.
void moonTrail(eng::TrailRenderer& trail, float moonRadius);
std::vector<eng::Shape> cube();
// Points along +y, as the way-finder expects.
std::vector<eng::Shape> arrow();

// Text of the world's labels: the shop sign's caption (world units, from the
// sign's origin), the way-finder's label and the landing grade (canvas units;
// the grade hangs from the top of the screen).
inline constexpr eng::Vec2 kShopCaptionAt{-2.0f, 2.15f};
inline constexpr float kShopCaptionSize = 0.32f;
inline constexpr eng::Vec2 kIndicatorLabelSize{220, 110};
inline constexpr float kIndicatorFontSize = 40;
inline constexpr eng::Vec2 kIndicatorShadowOffset{0, -4};
inline constexpr float kGradeLabelTop = -430; // its word clear of the score above it
inline constexpr eng::Vec2 kGradeLabelSize{600, 160};
inline constexpr float kGradeFontSize = 120;

} // namespace scenes::art
