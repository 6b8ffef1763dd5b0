/*
 * Draws the rocket from simple shapes and builds the speed read-out beside it. addRocketArt
 * spreads the drawing over child objects whose sorting orders run from -2 for the halo to 3 for
 * the lamp's bulb, and returns the renderers that other components change while the game runs.
 * Within one renderer, later shapes cover earlier ones, so the order of the add calls is part of
 * the picture. addSpeedReadout starts its number and bar invisible and links them to the player.
 */
#include "scenes/RocketArt.h"

#include "platform/core/Scene.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/TextRenderer.h"
#include "rocket/Player.h"
#include "rocket/SpeedReadout.h"
#include "scenes/Palette.h"
#include "scenes/tuning/RocketTuning.h"

namespace scenes {
namespace {

using eng::Shape;
using eng::Vec2;
namespace p = palette;

// The side is -1 for left and 1 for right, and it mirrors each x: the left leg runs from a hinge
// at -0.22 to a foot at -0.47.
void addLeg(eng::ShapeRenderer& legs, float side) {
    // Drawn deployed: a strut from the hinge on the hull out to a foot pad.
    Vec2 hinge{0.22f * side, -0.2f}, foot{0.47f * side, -0.66f};
    Shape strut = Shape::polyline({hinge, foot}, 0.09f, p::metal);
    // Strut and pad both take the hinge as pivot, so they can turn as one leg. With a pivot of its
    // own, the pad would come away from the strut.
    strut.pivot = hinge;
    Shape pad = Shape::roundedRect(foot + Vec2{0.02f * side, -0.02f}, {0.2f, 0.07f}, 0.03f, p::hullShade);
    pad.pivot = hinge;
    legs.add(strut).add(pad);
}

} // namespace

RocketParts addRocketArt(eng::Scene& scene, eng::GameObject& root) {
    RocketParts parts;

    eng::GameObject& legsObj = scene.createObject("Legs", &root.transform());
    auto& legs = legsObj.addComponent<eng::ShapeRenderer>();
    legs.sortingOrder = 0;
    // Left before right: with two shapes a leg, the left one holds shapes 0 and 1 and the right
    // one 2 and 3, the order RocketParts promises.
    addLeg(legs, -1);
    addLeg(legs, 1);
    parts.legs = &legs;

    eng::GameObject& bodyObj = scene.createObject("Hull Art", &root.transform());
    auto& hull = bodyObj.addComponent<eng::ShapeRenderer>();
    hull.sortingOrder = 1;
    // Fins behind the hull.
    hull.add(Shape::polygon({{-0.26f, 0.05f}, {-0.5f, -0.38f}, {-0.26f, -0.3f}}, p::rocketRed));
    hull.add(Shape::polygon({{0.26f, 0.05f}, {0.5f, -0.38f}, {0.26f, -0.3f}}, p::rocketRed));
    // Nozzle.
    hull.add(Shape::polygon({{-0.17f, -0.36f}, {0.17f, -0.36f}, {0.22f, -0.5f}, {-0.22f, -0.5f}}, p::metal));
    // Body with a shaded right side, and the nose cone.
    hull.add(Shape::roundedRect({0, 0.2f}, {0.56f, 1.15f}, 0.14f, p::hull));
    // The shade covers x from 0.07 to 0.27, just inside the hull's edge at 0.28, so it does not
    // stick out.
    hull.add(Shape::roundedRect({0.17f, 0.2f}, {0.2f, 1.1f}, 0.09f, p::hullShade));
    hull.add(
        Shape::polygon({{-0.28f, 0.72f}, {0.28f, 0.72f}, {0.14f, 1.0f}, {0, 1.22f}, {-0.14f, 1.0f}}, p::rocketRed));
    // Band and window.
    hull.add(Shape::rect({0, -0.22f}, {0.56f, 0.08f}, p::rocketRed));
    hull.add(Shape::circle({0, 0.38f}, 0.17f, p::metal));
    // Smaller than the metal disc under it, which leaves a rim 0.05 wide; the small pale spot
    // added next is a highlight.
    hull.add(Shape::circle({0, 0.38f}, 0.12f, p::windowBlue));
    hull.add(Shape::circle({-0.04f, 0.42f}, 0.04f, eng::Color{1, 1, 1, 0.8f}));

    // The landing-speed lamp: large enough to read at a glance on a phone,
    // in a dark bezel on the band, with a coloured halo around the hull.
    eng::GameObject& lampObj = scene.createObject("Landing Light", &root.transform());
    lampObj.transform().setLocalPosition({0, -0.02f, 0});
    auto& bezel = lampObj.addComponent<eng::ShapeRenderer>();
    bezel.sortingOrder = 2;
    bezel.add(Shape::circle({}, 0.15f, p::metal));
    eng::GameObject& bulbObj = scene.createObject("Landing Light Bulb", &lampObj.transform());
    // The bulb has a renderer of its own, apart from the bezel, so its colour can change while the
    // rim around it stays metal.
    auto& lamp = bulbObj.addComponent<eng::ShapeRenderer>();
    lamp.sortingOrder = 3;
    lamp.add(Shape::circle({}, 0.11f, eng::Color::rgb(0x3dffa2)));
    parts.light = &lamp;
    eng::GameObject& haloObj = scene.createObject("Landing Light Halo", &lampObj.transform());
    auto& halo = haloObj.addComponent<eng::ShapeRenderer>();
    halo.sortingOrder = -2; // behind the hull: an aura around the rocket
    halo.add(Shape::glow({}, 0.95f, eng::Color{1, 1, 1, 0.5f}));
    parts.lightGlow = &halo;
    return parts;
}

void addSpeedReadout(eng::Scene& scene, eng::GameObject& root, game::Player& player) {
    eng::GameObject& readoutObj = scene.createObject("Speed Readout", &root.transform());
    // The number and its bar both take the rocket's layer, so root must have its layer set before
    // this call.
    readoutObj.setLayer(root.layer());
    auto& number = readoutObj.addComponent<eng::TextRenderer>();
    number.fontSize = 0.42f;
    number.alignment = eng::TextAlign::BottomLeft;
    number.shadowColor = eng::Color{0, 0, 0, 0.7f};
    number.sortingOrder = 20;
    // Number and bar start at opacity 0 and the objects stay active, so the read-out component can
    // fade them in.
    number.opacity = 0;

    eng::GameObject& barObj = scene.createObject("Speed Readout Bar", &readoutObj.transform());
    barObj.setLayer(root.layer());
    barObj.transform().setLocalPosition({0.02f, -0.12f, 0});
    auto& bar = barObj.addComponent<eng::ShapeRenderer>();
    bar.sortingOrder = 20;
    bar.opacity = 0;
    auto& readout = readoutObj.addComponent<game::SpeedReadout>();
    const auto& t = tuning::rocket;
    readout.offset = {t.speedReadoutOffsetX, t.speedReadoutOffsetY};
    readout.barLength = t.speedReadoutBarLength;
    readout.barSpan = t.speedReadoutBarSpan;
    readout.fadeSeconds = t.speedReadoutFadeSeconds;
    // The backing is centred at half the bar's length, so its left end is at 0. It must come first
    // to lie behind the fill and the mark.
    bar.add(Shape::rect({readout.barLength * 0.5f, 0}, {readout.barLength, 0.12f}, p::spaceDeep.withAlpha(0.8f)));
    // The fill starts with no width. As the second shape it stays between the backing and the
    // mark, so keep this order.
    bar.add(Shape::rect({0, 0}, {0, 0.12f}, p::accent));
    // The mark stands where a ratio of 1 falls when the full bar stands for barSpan: a length of
    // 1.5 and a span of 3 would put it at 0.5, a third of the way.
    bar.add(Shape::rect({readout.barLength / readout.barSpan, 0}, {0.04f, 0.24f}, p::textLight));
    readout.player = &player;
    readout.number = &number;
    readout.bar = &bar;
    // The same two colours as the landing lamp in the rocket's template; change them together, or
    // lamp and read-out will disagree.
    readout.safe = eng::Color::rgb(0x3dffa2);
    readout.unsafe = eng::Color::rgb(0xff4d5e);
}

} // namespace scenes
