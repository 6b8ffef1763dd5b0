/*
 * Draws a cube balance at a parent's top right corner and returns the count label, which starts at
 * "0", for the caller to keep current.
 */
#include "scenes/CubeBadge.h"

#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/Palette.h"
#include "scenes/UiKit.h"

namespace scenes {
namespace {

namespace p = palette;

// Three four-cornered faces share the corner {0, 0}, each in its own colour, so flat polygons read
// as a cube. The glow goes in first to lie behind them.
eng::SpritePtr cubeIcon() {
    auto s = std::make_shared<eng::Sprite>();
    s->shapes.push_back(eng::Shape::glow({0, 0}, 0.5f, p::accentWarm.withAlpha(0.5f)).additive());
    s->shapes.push_back(
        eng::Shape::polygon({{0, 0.4f}, {0.34f, 0.2f}, {0, 0}, {-0.34f, 0.2f}}, eng::Color::rgb(0xffd37a)));
    s->shapes.push_back(eng::Shape::polygon({{-0.34f, 0.2f}, {0, 0}, {0, -0.4f}, {-0.34f, -0.2f}}, p::accentWarm));
    s->shapes.push_back(
        eng::Shape::polygon({{0.34f, 0.2f}, {0.34f, -0.2f}, {0, -0.4f}, {0, 0}}, eng::Color::rgb(0xd9862b)));
    return s;
}

} // namespace

eng::Text& addCubeBadge(eng::Scene& scene, eng::GameObject& parent, eng::Vec2 fromTopRight) {
    // The pieces all hang from the parent, not from the panel, so each repeats the corner anchor
    // and adds its own offset: with c = {-140, -70} the icon sits at {-210, -70}.
    const eng::Vec2 c = fromTopRight;
    ui::panel(scene, parent, "Cube Badge", {{1, 1}, c, {240, 96}}, p::panel, 48).raycastTarget = false;
    ui::picture(scene, parent, "Cube Icon", {{1, 1}, c + eng::Vec2{-70, 0}, {72, 72}}, cubeIcon());
    auto& cubes =
        ui::label(scene, parent, "CubeCount", {{1, 1}, c + eng::Vec2{30, 0}, {140, 90}}, "0", 52, p::textLight);
    cubes.alignment = eng::TextAlign::Left;
    cubes.shrinkToFit = true; // a long-saved balance stays inside its badge
    return cubes;
}

} // namespace scenes
