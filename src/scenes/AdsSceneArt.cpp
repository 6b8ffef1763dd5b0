/*
 * Draws the gift, reward and house ad pictures in code, as lists of vector shapes. Each function
 * takes a blank sprite with the same bounds and appends shapes from back to front, so the order of
 * the push_back calls decides what covers what. Each call builds a new sprite instead of handing
 * out a stored one.
 */
#include "scenes/AdsSceneArt.h"

#include <cmath>
#include <memory>

#include "scenes/Palette.h"

namespace scenes::art {
namespace {

using eng::Color;
using eng::Shape;
namespace p = palette;

// The two golds work as a pair on the reward cube, as its lit top and its shaded right side, so
// change them together.
constexpr Color kGold = Color::rgb(0xffd37a);
constexpr Color kGoldDark = Color::rgb(0xd9862b);
constexpr Color kRibbon = Color::rgb(0xff5a9e);

// The bounds are one unit wide and centred on the origin, so coordinates read as fractions of the
// picture: a width of 0.62 takes up 62 per cent of it.
std::shared_ptr<eng::Sprite> sprite() {
    auto s = std::make_shared<eng::Sprite>();
    s->min = {-0.5f, -0.5f};
    s->max = {0.5f, 0.5f};
    return s;
}

} // namespace

eng::SpritePtr giftIcon() {
    auto s = sprite();
    s->shapes.push_back(Shape::glow({0, 0}, 0.5f, kGold.withAlpha(0.35f)).additive());
    s->shapes.push_back(Shape::roundedRect({0, -0.12f}, {0.62f, 0.46f}, 0.06f, p::accentWarm));
    // The lid's lower edge is at 0.07 and the box's top at 0.11, so they overlap and no gap shows.
    s->shapes.push_back(Shape::roundedRect({0, 0.15f}, {0.72f, 0.16f}, 0.05f, kGold));
    // Added after the box and lid so that it crosses both, from -0.36 up to 0.26.
    s->shapes.push_back(Shape::rect({0, -0.05f}, {0.12f, 0.62f}, kRibbon));
    s->shapes.push_back(Shape::ellipse({-0.12f, 0.3f}, {0.13f, 0.08f}, kRibbon));
    s->shapes.push_back(Shape::ellipse({0.12f, 0.3f}, {0.13f, 0.08f}, kRibbon));
    s->shapes.push_back(Shape::circle({0, 0.28f}, 0.05f, Color::rgb(0xc93a7a)));
    return s;
}

eng::SpritePtr rewardCube() {
    auto s = sprite();
    s->shapes.push_back(Shape::glow({0, 0}, 0.52f, p::accentWarm.withAlpha(0.55f)).additive());
    // The three faces meet at the origin, and their outer corners form a hexagon of radius 0.42:
    // 0.36 is about 0.42 * cos 30 and 0.21 is 0.42 * sin 30. A corner that moves must move in the
    // neighbouring face and the outline too.
    s->shapes.push_back(Shape::polygon({{0, 0.42f}, {0.36f, 0.21f}, {0, 0}, {-0.36f, 0.21f}}, kGold));
    s->shapes.push_back(Shape::polygon({{-0.36f, 0.21f}, {0, 0}, {0, -0.42f}, {-0.36f, -0.21f}}, p::accentWarm));
    s->shapes.push_back(Shape::polygon({{0.36f, 0.21f}, {0.36f, -0.21f}, {0, -0.42f}, {0, 0}}, kGoldDark));
    s->shapes.push_back(
        Shape::polyline({{0, 0.42f}, {0.36f, 0.21f}, {0.36f, -0.21f}, {0, -0.42f}, {-0.36f, -0.21f}, {-0.36f, 0.21f}},
                        0.03f, Color{1, 1, 1, 0.55f}, true));
    s->shapes.push_back(Shape::glow({-0.12f, 0.26f}, 0.1f, Color{1, 1, 1, 0.8f}).additive());
    return s;
}

eng::SpritePtr rewardBurst() {
    auto s = sprite();
    s->shapes.push_back(Shape::glow({0, 0}, 0.5f, kGold.withAlpha(0.8f)).additive());
    for (int i = 0; i < 8; ++i) {
        // Eight rays 45 degrees apart close the circle. For i = 2 the angle is 90, so the ray runs
        // from about (0, 0.16) to (0, 0.44), inside the glow's radius of 0.5.
        const float a = static_cast<float>(i) * 45.f * 3.14159265f / 180.f;
        const eng::Vec2 d{std::cos(a), std::sin(a)};
        s->shapes.push_back(Shape::polyline({d * 0.16f, d * 0.44f}, 0.06f, kGold).taper(0.01f, kGold.withAlpha(0)));
    }
    s->shapes.push_back(Shape::circle({0, 0}, 0.1f, Color{1, 1, 1, 0.9f}));
    return s;
}

eng::SpritePtr closeCross() {
    auto s = sprite();
    s->shapes.push_back(Shape::polyline({{-0.2f, -0.2f}, {0.2f, 0.2f}}, 0.08f, p::textLight));
    s->shapes.push_back(Shape::polyline({{-0.2f, 0.2f}, {0.2f, -0.2f}}, 0.08f, p::textLight));
    return s;
}

eng::SpritePtr houseAdRocket() {
    auto s = sprite();
    s->shapes.push_back(Shape::glow({0, -0.38f}, 0.22f, p::flame.withAlpha(0.9f)).additive());
    s->shapes.push_back(Shape::polygon({{-0.06f, -0.26f}, {0.06f, -0.26f}, {0, -0.48f}}, p::flame));
    s->shapes.push_back(Shape::polygon({{-0.12f, -0.1f}, {-0.22f, -0.3f}, {-0.08f, -0.24f}}, p::rocketRed));
    s->shapes.push_back(Shape::polygon({{0.12f, -0.1f}, {0.22f, -0.3f}, {0.08f, -0.24f}}, p::rocketRed));
    // Comes after the flame and fins so that it hides their inner ends; the flame's top at -0.26
    // is just inside the hull's bottom at -0.27.
    s->shapes.push_back(Shape::roundedRect({0, -0.02f}, {0.22f, 0.5f}, 0.1f, p::hull));
    // The base is as wide as the hull, 0.22, and sits 0.05 below its top, so the nose overlaps the
    // rounded end.
    s->shapes.push_back(Shape::polygon({{-0.11f, 0.18f}, {0.11f, 0.18f}, {0, 0.42f}}, p::rocketRed));
    s->shapes.push_back(Shape::circle({0, 0.06f}, 0.06f, p::windowBlue));
    s->shapes.push_back(Shape::rect({0.05f, -0.02f}, {0.04f, 0.42f}, p::hullShade.withAlpha(0.6f)));
    return s;
}

eng::SpritePtr houseAdPlanet() {
    auto s = sprite();
    s->shapes.push_back(Shape::glow({0, 0}, 0.5f, Color::rgb(0x7b5cff, 0.4f)).additive());
    s->shapes.push_back(Shape::circle({0, 0}, 0.34f, Color::rgb(0x6a4fd8)));
    // Shifted up and left, so the darker disc stays visible as shade at the lower right.
    s->shapes.push_back(Shape::circle({-0.08f, 0.08f}, 0.24f, Color::rgb(0x8a72f0)));
    s->shapes.push_back(Shape::ellipse({0, 0}, {0.48f, 0.09f}, Color::rgb(0xc9b8ff, 0.55f)).rotated(-18));
    s->shapes.push_back(Shape::circle({0.3f, 0.3f}, 0.06f, Color::rgb(0xd8dcef)));
    return s;
}

eng::SpritePtr houseAdPad() {
    auto s = sprite();
    s->shapes.push_back(Shape::roundedRect({0, 0}, {0.9f, 0.2f}, 0.06f, p::metal));
    s->shapes.push_back(Shape::rect({0, 0.08f}, {0.86f, 0.04f}, p::hullShade));
    for (int i = 0; i < 5; ++i) {
        // Gives -0.36, -0.18, 0, 0.18 and 0.36, centred on the pad; another number of lights needs
        // another start or spacing to stay centred.
        const float x = -0.36f + 0.18f * static_cast<float>(i);
        s->shapes.push_back(Shape::glow({x, 0.12f}, 0.06f, p::accent).additive());
        s->shapes.push_back(Shape::circle({x, 0.11f}, 0.018f, p::accent));
    }
    return s;
}

eng::SpritePtr starDots() {
    auto s = sprite();
    // A fixed scatter, so every showing of the card looks the same.
    constexpr float kStars[][3] = {{-0.41f, 0.38f, 0.012f}, {-0.22f, 0.44f, 0.008f}, {0.05f, 0.41f, 0.01f},
                                   {0.31f, 0.46f, 0.008f},  {0.43f, 0.22f, 0.012f},  {-0.45f, 0.1f, 0.008f},
                                   {-0.3f, -0.12f, 0.01f},  {0.38f, -0.06f, 0.008f}, {0.18f, 0.18f, 0.006f},
                                   {-0.12f, 0.24f, 0.006f}, {0.45f, -0.36f, 0.01f},  {-0.4f, -0.4f, 0.008f}};
    // Each entry is x, y and radius. The halo is four times the radius, so a star of 0.012 glows
    // out to 0.048.
    for (const auto& st : kStars) {
        s->shapes.push_back(Shape::glow({st[0], st[1]}, st[2] * 4, Color{1, 1, 1, 0.35f}).additive());
        s->shapes.push_back(Shape::circle({st[0], st[1]}, st[2], p::textLight));
    }
    return s;
}

} // namespace scenes::art
