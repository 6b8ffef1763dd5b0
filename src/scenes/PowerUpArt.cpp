/*
 * Draws the shop and power-up pictures from simple shapes in code. Each icon function starts an
 * empty named sprite, pushes shapes into it from back to front and returns it, so the order of the
 * pushes decides what covers what. The world pictures come back as plain shape lists for a
 * renderer. Nothing is cached: a second call builds a second copy.
 */
#include "scenes/PowerUpArt.h"

#include <cmath>
#include <memory>

#include "scenes/Palette.h"

namespace scenes::art {
namespace {

using eng::Color;
using eng::Shape;
using eng::Vec2;
namespace p = palette;

constexpr Color kShieldCyan = Color::rgb(0x4cc9f0);
constexpr Color kFieldViolet = Color::rgb(0xb08cff);
constexpr Color kLaserRed = Color::rgb(0xff4d6d);

std::shared_ptr<eng::Sprite> sprite(const char* name) {
    auto s = std::make_shared<eng::Sprite>();
    s->name = name;
    return s;
}

// Goes from the left shoulder over the top to the right shoulder, down to the tip and back up. For
// w 0.36 and h 0.5 the shoulders are at y 0.275, the top at 0.375 and the tip at -0.375.
std::vector<Vec2> shieldOutline(float w, float h) {
    std::vector<Vec2> pts{{-w, h * 0.55f}, {0, h * 0.75f}, {w, h * 0.55f}};
    // The lower half narrows to a point along a curve.
    for (int i = 1; i <= 6; ++i) {
        // t runs from 1/6 to 1 while the cosine takes the half-width down to 0: at i = 3, with w
        // 0.36 and h 0.5, the point is about (0.25, -0.05).
        float t = static_cast<float>(i) / 6.f;
        pts.push_back({w * std::cos(t * 1.5707964f), h * 0.55f - t * h * 1.3f});
    }
    // Mirrors the right side upwards. It starts at 5 because the tip is already in the list, and
    // stops at 1 because the left shoulder was the first point.
    for (int i = 5; i >= 1; --i) {
        float t = static_cast<float>(i) / 6.f;
        pts.push_back({-w * std::cos(t * 1.5707964f), h * 0.55f - t * h * 1.3f});
    }
    return pts;
}

} // namespace

eng::SpritePtr fuelProductIcon() {
    auto s = sprite("FuelProduct");
    s->shapes.push_back(Shape::glow({0, 0}, 0.5f, p::accent.withAlpha(0.35f)).additive());
    s->shapes.push_back(Shape::roundedRect({0, -0.04f}, {0.5f, 0.66f}, 0.09f, Color::rgb(0x2ea883)));
    // Narrower than the body and moved 0.04 left, so 0.09 of the darker green stays visible on the
    // right but only 0.01 on the left, which gives the can depth.
    s->shapes.push_back(Shape::roundedRect({-0.04f, -0.04f}, {0.4f, 0.6f}, 0.07f, p::accent));
    s->shapes.push_back(Shape::rect({0.1f, 0.34f}, {0.18f, 0.1f}, Color::rgb(0x2ea883)));
    s->shapes.push_back(Shape::polyline({{-0.16f, 0.16f}, {0.1f, -0.24f}}, 0.06f, Color::rgb(0x1f7a60)));
    s->shapes.push_back(Shape::polyline({{0.1f, 0.16f}, {-0.16f, -0.24f}}, 0.06f, Color::rgb(0x1f7a60)));
    s->shapes.push_back(Shape::roundedRect({-0.16f, 0.12f}, {0.06f, 0.3f}, 0.03f, Color{1, 1, 1, 0.35f}));
    return s;
}

eng::SpritePtr repellerIcon() {
    auto s = sprite("Repeller");
    s->shapes.push_back(Shape::glow({0, 0}, 0.5f, kFieldViolet.withAlpha(0.45f)).additive());
    s->shapes.push_back(Shape::ring({0, 0}, 0.42f, 0.05f, kFieldViolet.withAlpha(0.55f)));
    s->shapes.push_back(Shape::ring({0, 0}, 0.3f, 0.06f, kFieldViolet));
    // Rocks bounced away at the rim.
    for (float deg : {30.f, 150.f, 270.f}) {
        Vec2 at = Vec2{1, 0}.rotated(deg) * 0.44f;
        s->shapes.push_back(Shape::circle(at, 0.07f, Color::rgb(0x6b6584)));
    }
    s->shapes.push_back(Shape::roundedRect({0, 0}, {0.12f, 0.26f}, 0.05f, p::hull));
    s->shapes.push_back(Shape::polygon({{-0.06f, 0.12f}, {0.06f, 0.12f}, {0, 0.2f}}, p::rocketRed));
    return s;
}

eng::SpritePtr shieldIcon() {
    auto s = sprite("Shield");
    s->shapes.push_back(Shape::glow({0, 0}, 0.5f, kShieldCyan.withAlpha(0.4f)).additive());
    s->shapes.push_back(Shape::polygon(shieldOutline(0.36f, 0.5f), Color::rgb(0x2b8fb8)));
    // A smaller outline over the darker one: its tip is at -0.3 against -0.375, which leaves a rim
    // of 0.075 there.
    s->shapes.push_back(Shape::polygon(shieldOutline(0.28f, 0.4f), kShieldCyan));
    s->shapes.push_back(Shape::polygon({{0, 0.28f}, {0.2f, 0.2f}, {0.2f, -0.05f}, {0, -0.32f}}, Color{1, 1, 1, 0.3f}));
    return s;
}

eng::SpritePtr laserIcon() {
    auto s = sprite("Laser");
    s->shapes.push_back(Shape::glow({0.2f, 0.2f}, 0.3f, kLaserRed.withAlpha(0.7f)).additive());
    s->shapes.push_back(Shape::polyline({{-0.34f, -0.34f}, {0.22f, 0.22f}}, 0.12f, kLaserRed.withAlpha(0.6f)));
    s->shapes.push_back(Shape::polyline({{-0.34f, -0.34f}, {0.22f, 0.22f}}, 0.05f, Color{1, 1, 1, 1}));
    s->shapes.push_back(Shape::circle({0.26f, 0.26f}, 0.1f, Color::rgb(0xffd0d8)));
    // The emitter at the lower left.
    s->shapes.push_back(Shape::roundedRect({-0.34f, -0.34f}, {0.2f, 0.2f}, 0.05f, p::metal).rotated(45));
    s->shapes.push_back(Shape::circle({-0.34f, -0.34f}, 0.05f, kLaserRed));
    return s;
}

eng::SpritePtr cartIcon() {
    auto s = sprite("Cart");
    const Color c = p::textLight;
    s->shapes.push_back(Shape::polyline({{-0.44f, 0.3f}, {-0.3f, 0.3f}, {-0.18f, -0.14f}, {0.3f, -0.14f}}, 0.07f, c));
    s->shapes.push_back(Shape::polygon({{-0.26f, 0.18f}, {0.42f, 0.18f}, {0.32f, -0.06f}, {-0.2f, -0.06f}}, c));
    s->shapes.push_back(Shape::circle({-0.12f, -0.3f}, 0.08f, c));
    s->shapes.push_back(Shape::circle({0.24f, -0.3f}, 0.08f, c));
    return s;
}

eng::SpritePtr priceCubeIcon() {
    auto s = sprite("PriceCube");
    // The three faces meet at (0, 0) and share their edges; light, middle and dark shades make
    // flat polygons read as a cube.
    s->shapes.push_back(Shape::polygon({{0, 0.4f}, {0.34f, 0.2f}, {0, 0}, {-0.34f, 0.2f}}, Color::rgb(0xffd37a)));
    s->shapes.push_back(Shape::polygon({{-0.34f, 0.2f}, {0, 0}, {0, -0.4f}, {-0.34f, -0.2f}}, p::accentWarm));
    s->shapes.push_back(Shape::polygon({{0.34f, 0.2f}, {0.34f, -0.2f}, {0, -0.4f}, {0, 0}}, Color::rgb(0xd9862b)));
    return s;
}

eng::SpritePtr roundedPanel(Vec2 size, float radius, Color fill, Color edge) {
    auto s = sprite("Panel");
    s->min = size * -0.5f;
    s->max = size * 0.5f;
    s->shapes.push_back(Shape::roundedRect({0, 0}, size, radius, edge));
    // Taking 8 off the size leaves an edge of 4 all round: 300 by 110 gets a fill of 292 by 102.
    // The radius must be at least 4. The edge shape is full, so a translucent fill lets its colour
    // through.
    s->shapes.push_back(Shape::roundedRect({0, 0}, size - Vec2{8, 8}, radius - 4, fill));
    return s;
}

std::vector<Shape> shieldBubble(float r) {
    return {
        Shape::glow({0, 0}, r * 1.15f, kShieldCyan.withAlpha(0.28f)).additive(),
        Shape::circle({0, 0}, r, kShieldCyan.withAlpha(0.12f)),
        Shape::ring({0, 0}, r, 0.07f, kShieldCyan.withAlpha(0.85f)),
        Shape::arc({0, 0}, r * 0.86f, 0.05f, 40, 70, Color{1, 1, 1, 0.55f}),
    };
}

// Only the first two shapes follow r. The glow and the inner rings have fixed sizes, so the shell
// stays the same when the field radius is tuned.
std::vector<Shape> repellerField(float r) {
    // The field reaches past the screen's edges: a faint wash over the whole
    // view, and a bright shell close around the rocket that reads as the field.
    return {
        Shape::circle({0, 0}, r, kFieldViolet.withAlpha(0.07f)),
        Shape::ring({0, 0}, r, 0.15f, kFieldViolet.withAlpha(0.5f)),
        Shape::glow({0, 0}, 3.4f, kFieldViolet.withAlpha(0.22f)).additive(),
        Shape::ring({0, 0}, 2.6f, 0.08f, kFieldViolet.withAlpha(0.8f)),
        Shape::ring({0, 0}, 2.45f, 0.22f, kFieldViolet.withAlpha(0.15f)),
    };
}

std::vector<Shape> repellerPulse() { return {Shape::ring({0, 0}, 1, 0.06f, kFieldViolet.withAlpha(0.9f))}; }

} // namespace scenes::art
