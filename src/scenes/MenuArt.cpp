/*
 * Draws the start screen's pictures from simple shapes in small units around the origin. Within a
 * sprite the shapes are added from back to front, so the order of the push_back calls decides what
 * covers what. Nothing is cached: each call builds a new sprite, and a caller that wants to share
 * one must keep the pointer.
 */
#include "scenes/MenuArt.h"

#include <cmath>
#include <memory>

#include "scenes/Palette.h"

namespace scenes::art {
namespace {

using eng::Shape;
using eng::Vec2;
namespace p = palette;

// The bounds are taken as given and not measured from the shapes, so a shape that grows past them
// needs new bounds as well.
std::shared_ptr<eng::Sprite> sprite(const char* name, Vec2 min, Vec2 max) {
    auto s = std::make_shared<eng::Sprite>();
    s->name = name;
    s->min = min;
    s->max = max;
    return s;
}

} // namespace

eng::SpritePtr steeringRocket() {
    auto s = sprite("steering rocket", {-0.6f, -0.9f}, {0.6f, 0.9f});
    auto& v = s->shapes;
    v.push_back(Shape::polygon({{-0.2f, -0.05f}, {-0.5f, -0.62f}, {-0.2f, -0.5f}}, p::rocketRed));
    v.push_back(Shape::polygon({{0.2f, -0.05f}, {0.5f, -0.62f}, {0.2f, -0.5f}}, p::rocketRed));
    v.push_back(Shape::polygon({{-0.14f, -0.55f}, {0.14f, -0.55f}, {0.19f, -0.7f}, {-0.19f, -0.7f}}, p::metal));
    v.push_back(Shape::roundedRect({0, -0.02f}, {0.44f, 1.1f}, 0.12f, p::hull));
    v.push_back(Shape::roundedRect({0.13f, -0.02f}, {0.16f, 1.04f}, 0.08f, p::hullShade));
    v.push_back(
        Shape::polygon({{-0.22f, 0.45f}, {0.22f, 0.45f}, {0.1f, 0.72f}, {0, 0.86f}, {-0.1f, 0.72f}}, p::rocketRed));
    v.push_back(Shape::circle({0, 0.16f}, 0.13f, p::metal));
    v.push_back(Shape::circle({0, 0.16f}, 0.09f, p::windowBlue));
    v.push_back(Shape::rect({0, -0.38f}, {0.44f, 0.07f}, p::rocketRed));
    return s;
}

std::vector<eng::SpritePtr> flameFrames() {
    std::vector<eng::SpritePtr> frames;
    // Long and short alternate to make the flicker. Each stays under 1, the depth of the bounds,
    // and the bright core is 60% of it: 0.78 gives 0.468. The base stays at y = 0, so only the
    // tips move.
    const float lengths[] = {0.78f, 0.95f, 0.7f, 0.88f};
    for (float length : lengths) {
        auto s = sprite("flame", {-0.5f, -1.f}, {0.5f, 0.f});
        s->shapes.push_back(Shape::glow({0, -0.25f}, 0.5f, p::flame.withAlpha(0.55f)).additive());
        s->shapes.push_back(Shape::polygon({{-0.22f, 0}, {0.22f, 0}, {0, -length}}, p::flame));
        s->shapes.push_back(Shape::polygon({{-0.11f, 0}, {0.11f, 0}, {0, -length * 0.6f}}, eng::Color::rgb(0xffe08a)));
        frames.push_back(std::move(s));
    }
    return frames;
}

eng::SpritePtr turnArrow() {
    auto s = sprite("turn arrow", {-0.5f, -0.5f}, {0.5f, 0.5f});
    // In degrees, counter-clockwise from the right: the band runs from 20 to 270 and leaves a gap
    // of 110 for the head.
    const float r = 0.32f, start = 20, sweep = 250;
    s->shapes.push_back(Shape::arc({0, -0.02f}, r, 0.1f, start, sweep, p::textLight));
    // The head sits on the clockwise end of the band and points along it.
    const float a = start * 3.1415927f / 180.f;
    // The point at the band's start, with the same 0.02 drop as the arc's centre; without it the
    // head would sit off the band.
    const Vec2 at{r * std::cos(a), r * std::sin(a) - 0.02f};
    const Vec2 out{std::cos(a), std::sin(a)}, along{std::sin(a), -std::cos(a)};
    s->shapes.push_back(Shape::polygon({at + out * 0.16f, at - out * 0.16f, at + along * 0.2f}, p::textLight));
    return s;
}

eng::SpritePtr fingerMark() {
    auto s = sprite("finger", {-0.5f, -0.5f}, {0.5f, 0.5f});
    s->shapes.push_back(Shape::glow({0, 0}, 0.5f, p::windowBlue.withAlpha(0.45f)).additive());
    s->shapes.push_back(Shape::ring({0, 0}, 0.3f, 0.06f, p::textLight));
    s->shapes.push_back(Shape::circle({0, 0}, 0.16f, p::textLight));
    return s;
}

eng::SpritePtr gearIcon() {
    auto s = sprite("gear", {-0.5f, -0.5f}, {0.5f, 0.5f});
    // One tooth at the top, reaching from 0.23 to 0.43, is repeated every 45 degrees about the
    // centre. The ring added afterwards covers the inner ends.
    for (int i = 0; i < 8; ++i)
        s->shapes.push_back(
            Shape::roundedRect({0, 0.33f}, {0.16f, 0.2f}, 0.03f, p::textLight).rotated(45.f * i, {0, 0}));
    s->shapes.push_back(Shape::ring({0, 0}, 0.24f, 0.14f, p::textLight));
    return s;
}

eng::SpritePtr chartIcon() {
    auto s = sprite("chart", {-0.5f, -0.5f}, {0.5f, 0.5f});
    const float heights[] = {0.35f, 0.6f, 0.85f};
    // Each centre is raised by half the bar's height, so all three stand on the line y = -0.42.
    // The tallest then tops out at 0.43, inside the bounds.
    for (int i = 0; i < 3; ++i)
        s->shapes.push_back(Shape::roundedRect({-0.3f + 0.3f * i, -0.42f + heights[i] * 0.5f}, {0.2f, heights[i]},
                                               0.05f, p::textLight));
    return s;
}

} // namespace scenes::art
