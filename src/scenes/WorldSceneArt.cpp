/*
 * Draws the world's objects as lists of simple shapes around each object's own origin. Lists paint
 * in order, so builders work from back to front: glows and shadows, then the body, then details
 * and lights. Platforms return a PlatformArt, which also holds the positions of the landing lights
 * within its list, so that the look component can address just those shapes. Further shapes may
 * follow the lights, but inserting one before them afterwards would shift the indices. The four
 * variants and the planet's pad share deck, beacons and landingLights; planet and moon share
 * shadeSphere.
 */
#include "scenes/WorldSceneArt.h"

#include <algorithm>
#include <cmath>

#include "platform/fx/TrailRenderer.h"
#include "scenes/Palette.h"

namespace scenes::art {
namespace {

using eng::Color;
using eng::Shape;
using eng::Vec2;
namespace p = palette;

constexpr Color kChecked = p::accent;

// The part of a disc between two heights (a convex strip).
Shape discStrip(float r, float y0, float y1, Color c, int steps = 10) {
    // Follows the right edge from y0 to y1 and the left edge back, so the points go once round the
    // outline. At height y the edge lies sqrt(r*r - y*y) from the middle: for r 1 and y 0.6 that
    // is 0.8. The max with 0 avoids the root of a negative number when y falls outside the disc.
    std::vector<Vec2> pts;
    for (int i = 0; i <= steps; ++i) {
        float y = y0 + (y1 - y0) * static_cast<float>(i) / static_cast<float>(steps);
        pts.push_back({std::sqrt(std::max(r * r - y * y, 0.f)), y});
    }
    for (int i = steps; i >= 0; --i) {
        float y = y0 + (y1 - y0) * static_cast<float>(i) / static_cast<float>(steps);
        pts.push_back({-std::sqrt(std::max(r * r - y * y, 0.f)), y});
    }
    return Shape::polygon(std::move(pts), c);
}

// The part of a disc right of x0, turned by `deg` about the centre: layered,
// these give a sphere its shaded side.
Shape discCut(float r, float x0, float deg, Color c, int steps = 16) {
    std::vector<Vec2> pts;
    // Half the angle of the arc beyond x0. For x0 at 0.45 of the radius it is about 63 degrees, so
    // the points run from -63 to 63 and the polygon closes along the chord at x0. The clamp keeps
    // acos defined when x0 is larger than r.
    float a = std::acos(std::clamp(x0 / r, -1.f, 1.f));
    for (int i = 0; i <= steps; ++i) {
        float t = -a + 2 * a * static_cast<float>(i) / static_cast<float>(steps);
        pts.push_back({r * std::cos(t), r * std::sin(t)});
    }
    Shape s = Shape::polygon(std::move(pts), c);
    s.rotated(deg, {0, 0});
    return s;
}

// Three overlapping cuts that begin at 0.15, 0.45 and 0.72 of the radius, so the shade deepens in
// steps towards the rim. `strength` scales their alpha: 1.6 turns 0.16, 0.18 and 0.2 into 0.256,
// 0.288 and 0.32.
void shadeSphere(std::vector<Shape>& out, float r, float deg, float strength) {
    out.push_back(discCut(r, 0.15f * r, deg, Color{0, 0, 0, 0.16f * strength}));
    out.push_back(discCut(r, 0.45f * r, deg, Color{0, 0, 0, 0.18f * strength}));
    out.push_back(discCut(r, 0.72f * r, deg, Color{0, 0, 0, 0.2f * strength}));
}

// A row of landing lights along the deck's top; their indices go to `art`.
void landingLights(PlatformArt& art, float halfWidth, float y, int count, Color c) {
    // `count` must be at least 2, since the spacing divides by count - 1. Five lights over a half
    // width of 1.15 sit at -1.15, -0.575, 0, 0.575 and 1.15.
    for (int i = 0; i < count; ++i) {
        float x = -halfWidth + 2 * halfWidth * static_cast<float>(i) / static_cast<float>(count - 1);
        // Taken before the push, when the list's size equals the position the new shape will get.
        // Glow and bulb are recorded separately, so each light adds two indices.
        art.lights.push_back(static_cast<int>(art.shapes.size()));
        art.shapes.push_back(Shape::glow({x, y + 0.05f}, 0.32f, c).additive());
        art.lights.push_back(static_cast<int>(art.shapes.size()));
        art.shapes.push_back(Shape::circle({x, y}, 0.055f, c));
    }
    art.lightColor = c;
}

// The deck every platform shares: a plated slab with a bright rim.
void deck(std::vector<Shape>& s, Color body, Color top, Color rim) {
    // Widths follow kDeckSize, but heights such as the rim's 0.16 are fixed, as are the light
    // heights the callers pass. A change to the deck's thickness has to be carried into them.
    s.push_back(Shape::roundedRect({0, -0.03f}, {kDeckSize.x + 0.06f, kDeckSize.y + 0.1f}, 0.14f, p::shadow));
    s.push_back(Shape::roundedRect({0, 0}, kDeckSize, 0.12f, body));
    s.push_back(Shape::gradientRect({0, 0.04f}, {kDeckSize.x - 0.16f, 0.22f}, body, top));
    s.push_back(Shape::rect({0, 0.16f}, {kDeckSize.x - 0.2f, 0.045f}, rim));
    for (float x : {-0.8f, 0.f, 0.8f})
        s.push_back(Shape::rect({x, -0.02f}, {0.03f, 0.26f}, body.withAlpha(0.6f)));
}

// Places one beacon at -x and one at x. They are not recorded in `lights`, so they do not count as
// landing lights.
void beacons(std::vector<Shape>& s, float x, float y) {
    for (float side : {-1.f, 1.f}) {
        s.push_back(Shape::glow({side * x, y}, 0.28f, p::danger.withAlpha(0.6f)).additive());
        s.push_back(Shape::circle({side * x, y}, 0.06f, p::danger));
    }
}

PlatformArt classic() {
    PlatformArt a;
    auto& s = a.shapes;
    Color jet = Color::rgb(0x4cc9f0);
    s.push_back(Shape::glow({0, -0.7f}, 1.8f, jet.withAlpha(0.22f)).additive());
    // One engine at each end: a glow, a nozzle narrowing from 0.56 to 0.34 across, and a bright
    // strip near its mouth. They go in before the deck, which covers whatever overlaps it.
    for (float x : {-1.0f, 1.0f}) {
        s.push_back(Shape::glow({x, -0.72f}, 0.55f, jet.withAlpha(0.55f)).additive());
        s.push_back(Shape::polygon({{x - 0.28f, -0.18f}, {x + 0.28f, -0.18f}, {x + 0.17f, -0.52f}, {x - 0.17f, -0.52f}},
                                   Color::rgb(0x2b3350)));
        s.push_back(Shape::rect({x, -0.5f}, {0.3f, 0.05f}, jet));
    }
    deck(s, Color::rgb(0x3a4566), Color::rgb(0x5d6b9c), Color::rgb(0x9fb0e8));
    beacons(s, 1.5f, 0.25f);
    landingLights(a, 1.15f, 0.2f, 5, Color::rgb(0x7fe3ff));
    return a;
}

PlatformArt rock() {
    PlatformArt a;
    auto& s = a.shapes;
    Color stone = Color::rgb(0x4b3f5c), stoneLit = Color::rgb(0x6a5a7e), stoneDark = Color::rgb(0x2e2640);
    std::vector<Vec2> chunk{{-1.55f, -0.05f}, {1.6f, -0.05f},  {1.3f, -0.75f},
                            {0.5f, -1.3f},    {-0.55f, -1.2f}, {-1.35f, -0.7f}};
    s.push_back(Shape::polygon(chunk, stone));
    // The lit and the dark facet reuse corners of `chunk` for their outer edges, so moving a
    // corner there means moving it here as well.
    s.push_back(Shape::polygon({{-1.55f, -0.05f}, {0.2f, -0.05f}, {-0.4f, -0.55f}, {-1.35f, -0.7f}}, stoneLit));
    s.push_back(Shape::polygon({{1.6f, -0.05f}, {1.3f, -0.75f}, {0.5f, -1.3f}, {0.7f, -0.4f}}, stoneDark));
    s.push_back(Shape::circle({-0.3f, -0.75f}, 0.17f, stoneDark));
    s.push_back(Shape::circle({0.55f, -0.55f}, 0.1f, stoneDark));
    s.push_back(Shape::circle({-0.95f, -0.45f}, 0.08f, stoneDark));
    deck(s, Color::rgb(0x4a4f66), Color::rgb(0x707894), Color::rgb(0xffcf7a));
    // Hazard stripes along the deck's face.
    for (int i = 0; i < 7; ++i) {
        // Stripes start at -1.2, -0.8 and so on up to 1.2. Each is 0.16 wide with its top edge
        // shifted 0.1 to the right, which gives the slant. They must follow the deck, or it would
        // cover them.
        float x = -1.2f + 0.4f * static_cast<float>(i);
        s.push_back(Shape::polygon({{x, -0.12f}, {x + 0.16f, -0.12f}, {x + 0.26f, 0.0f}, {x + 0.1f, 0.0f}},
                                   p::accentWarm.withAlpha(0.75f)));
    }
    beacons(s, 1.5f, 0.25f);
    landingLights(a, 1.15f, 0.2f, 4, p::accentWarm);
    return a;
}

PlatformArt crystal() {
    PlatformArt a;
    auto& s = a.shapes;
    Color ice = Color::rgb(0x8b6cff, 0.85f), iceLit = Color::rgb(0xc7b6ff, 0.9f), iceDeep = Color::rgb(0x4b2fa8, 0.9f);
    s.push_back(Shape::glow({0, -0.8f}, 1.9f, Color::rgb(0x9a7bff, 0.3f)).additive());
    struct Shard {
        float x, w, depth;
    };
    // `w` is half a shard's width and `depth` its length below y -0.15. The second one spans x
    // -0.87 to -0.03 with its tip at y -1.6. The light facet covers the left half, the deep one
    // the outer 40% of the right half.
    for (Shard sh : {Shard{-1.05f, 0.32f, 0.9f}, Shard{-0.45f, 0.42f, 1.45f}, Shard{0.2f, 0.36f, 1.15f},
                     Shard{0.8f, 0.4f, 1.6f}, Shard{1.3f, 0.26f, 0.8f}}) {
        s.push_back(Shape::polygon({{sh.x - sh.w, -0.15f}, {sh.x + sh.w, -0.15f}, {sh.x, -0.15f - sh.depth}}, ice));
        s.push_back(Shape::polygon({{sh.x - sh.w, -0.15f}, {sh.x, -0.15f}, {sh.x, -0.15f - sh.depth}}, iceLit));
        s.push_back(
            Shape::polygon({{sh.x + sh.w * 0.6f, -0.15f}, {sh.x + sh.w, -0.15f}, {sh.x, -0.15f - sh.depth}}, iceDeep));
    }
    deck(s, Color::rgb(0x2c2452), Color::rgb(0x4b3f8a), Color::rgb(0xd9c8ff));
    beacons(s, 1.5f, 0.25f);
    landingLights(a, 1.2f, 0.2f, 6, Color::rgb(0xe09bff));
    return a;
}

PlatformArt station() {
    PlatformArt a;
    auto& s = a.shapes;
    Color frame = Color::rgb(0x5b6583), cell = Color::rgb(0x1f4f9a), cellLit = Color::rgb(0x3f7fd8);
    for (float side : {-1.f, 1.f}) {
        // The solar panels span 1.825 to 2.875 on each side, and the arm from 1.5 to 2.0 ends
        // beneath them. This is art only: the platform's collider has just the size of the deck.
        float cx = side * 2.35f;
        s.push_back(Shape::rect({side * 1.75f, -0.3f}, {0.5f, 0.06f}, frame));
        s.push_back(Shape::roundedRect({cx, -0.3f}, {1.05f, 0.62f}, 0.04f, frame));
        s.push_back(Shape::gradientRect({cx, -0.3f}, {0.95f, 0.52f}, cell, cellLit));
        // Three uprights and the one crossbar below divide each panel into eight cells.
        for (float gx : {-0.24f, 0.0f, 0.24f})
            s.push_back(Shape::rect({cx + gx, -0.3f}, {0.02f, 0.52f}, frame));
        s.push_back(Shape::rect({cx, -0.3f}, {0.95f, 0.02f}, frame));
    }
    // A dish antenna hanging below the deck.
    s.push_back(Shape::rect({0, -0.45f}, {0.08f, 0.55f}, frame));
    s.push_back(Shape::arc({0, -0.55f}, 0.45f, 0.1f, 200, 140, Color::rgb(0xc3cbe6)));
    s.push_back(Shape::glow({0, -0.95f}, 0.3f, Color::rgb(0x5ee6ff, 0.6f)).additive());
    s.push_back(Shape::circle({0, -0.95f}, 0.06f, Color::rgb(0x5ee6ff)));
    deck(s, Color::rgb(0x39405a), Color::rgb(0x66708f), Color::rgb(0xb8f3ff));
    beacons(s, 1.5f, 0.25f);
    landingLights(a, 1.2f, 0.2f, 5, Color::rgb(0x5ee6ff));
    return a;
}

} // namespace

// Variant 0 and every number outside 1 to 3 give the classic look, so a result is returned for any
// input.
PlatformArt platformVariant(int variant) {
    switch (variant) {
    case 1:
        return rock();
    case 2:
        return crystal();
    case 3:
        return station();
    default:
        return classic();
    }
}

// Drawn by a child object one sorting step above the platform's art. The bar at 0.205 is level
// with the landing lights at 0.2 and as wide as the deck's rim.
std::vector<Shape> checkedGlow() {
    return {
        Shape::glow({0, 0.35f}, 2.1f, kChecked.withAlpha(0.22f)).additive(),
        Shape::rect({0, 0.205f}, {kDeckSize.x - 0.2f, 0.05f}, kChecked),
        Shape::glow({0, 0.2f}, 1.2f, kChecked.withAlpha(0.3f)).additive(),
    };
}

std::vector<Shape> shopSign() {
    Color mast = Color::rgb(0x7a84a6);
    // The board is centred on the same point where the "SHOP" caption is placed, so moving
    // kShopCaptionAt moves both. The inner board is 0.12 smaller each way, which leaves a frame
    // 0.06 wide.
    const eng::Vec2 board = kShopCaptionAt;
    return {
        Shape::rect({-1.72f, 1.05f}, {0.09f, 2.1f}, mast),
        Shape::rect({-1.6f, 0.05f}, {0.3f, 0.12f}, mast),
        Shape::glow(board, 1.0f, p::accentWarm.withAlpha(0.35f)).additive(),
        Shape::roundedRect(board, {1.25f, 0.55f}, 0.12f, p::accentWarm),
        Shape::roundedRect(board, {1.13f, 0.43f}, 0.08f, Color::rgb(0x1c1f3a)),
    };
}

std::vector<Shape> launchTower() {
    std::vector<Shape> s;
    Color steel = Color::rgb(0x3a4566), steelLit = Color::rgb(0x5d6b9c);
    // The origin is the middle of the tower's foot, so the object can be set straight on the
    // deck's top.
    const float h = kLaunchTowerHeight, hw = kLaunchTowerWidth * 0.5f;
    s.push_back(Shape::rect({-hw, h * 0.5f}, {0.07f, h}, steel));
    s.push_back(Shape::rect({hw, h * 0.5f}, {0.07f, h}, steel));
    const int bays = 3;
    // The bays share the height less 0.05 at either end: a height of 3.1 gives bays of 1.0
    // starting at 0.05, 1.05 and 2.05, and the last brace ends at 3.05.
    const float bay = (h - 0.1f) / static_cast<float>(bays);
    for (int i = 0; i < bays; ++i) {
        float y = 0.05f + bay * static_cast<float>(i);
        s.push_back(Shape::polyline({{-hw, y}, {hw, y + bay}}, 0.045f, steelLit));
        s.push_back(Shape::rect({0, y}, {hw * 2 + 0.05f, 0.045f}, steel));
    }
    s.push_back(Shape::rect({0, h}, {hw * 2 + 0.1f, 0.06f}, steelLit));
    // The fuelling arm reaches toward the rocket.
    s.push_back(Shape::rect({hw + 0.08f, h * 0.62f}, {0.16f, 0.06f}, steelLit));
    s.push_back(Shape::glow({0, h + 0.1f}, 0.25f, p::danger.withAlpha(0.7f)).additive());
    s.push_back(Shape::circle({0, h + 0.1f}, 0.06f, p::danger));
    return s;
}

PlatformArt launchPad(Vec2 size) {
    PlatformArt a;
    auto& s = a.shapes;
    // Measured from the given size and not from kDeckSize, so the art fits the launch pad's own
    // collider.
    float hw = size.x * 0.5f, hh = size.y * 0.5f;
    Color steel = Color::rgb(0x3a4566), steelLit = Color::rgb(0x5d6b9c);
    // Legs and deck.
    for (float x : {-hw + 0.4f, hw - 0.4f})
        s.push_back(Shape::rect({x, -hh - 0.5f}, {0.22f, 1.0f}, steel));
    s.push_back(Shape::roundedRect({0, -0.03f}, {size.x + 0.06f, size.y + 0.1f}, 0.14f, p::shadow));
    s.push_back(Shape::roundedRect({0, 0}, size, 0.12f, steel));
    s.push_back(Shape::gradientRect({0, 0.04f}, {size.x - 0.16f, size.y * 0.55f}, steel, steelLit));
    s.push_back(Shape::rect({0, hh - 0.04f}, {size.x - 0.2f, 0.05f}, Color::rgb(0x9fb0e8)));
    for (int i = 0; i < 9; ++i) {
        // Nine stripes spread from -hw + 0.3 to hw - 0.3. The slant adds up to 0.26 to the right,
        // so the last one still ends 0.04 inside the deck's edge.
        float x = -hw + 0.3f + (size.x - 0.6f) * static_cast<float>(i) / 8.f;
        s.push_back(Shape::polygon({{x, -hh + 0.1f}, {x + 0.14f, -hh + 0.1f}, {x + 0.26f, 0.02f}, {x + 0.12f, 0.02f}},
                                   p::accentWarm.withAlpha(0.55f)));
    }
    s.push_back(Shape::glow({0, hh + 0.4f}, 1.8f, p::accent.withAlpha(0.18f)).additive());
    // Sixteen shapes are in the list by now, so the first light is recorded as 16 for its glow and
    // 17 for its bulb.
    landingLights(a, hw - 0.35f, hh, 7, p::accent);
    return a;
}

PlanetColors planetPalette(int index) {
    static const PlanetColors palettes[] = {
        {Color::rgb(0xd9784a), Color::rgb(0xf2b27a), Color::rgb(0xff9a5a)}, // rust desert
        {Color::rgb(0x3f7fd8), Color::rgb(0x8fd0ff), Color::rgb(0x58b8ff)}, // ocean
        {Color::rgb(0x8a5ad8), Color::rgb(0xc9a0ff), Color::rgb(0xb07bff)}, // violet gas giant
        {Color::rgb(0x3fae86), Color::rgb(0x9be8c4), Color::rgb(0x5ef0b0)}, // jungle
    };
    // Stops the build if a palette is added or removed without changing kPlanetPalettes, which
    // also bounds the random pick in the planet template.
    static_assert(sizeof palettes / sizeof palettes[0] == kPlanetPalettes);
    // The unsigned remainder keeps any index inside the table: 4 wraps to 0, and -1 gives 3.
    return palettes[static_cast<unsigned>(index) % kPlanetPalettes];
}

std::vector<Shape> planet(float r, const PlanetColors& c) {
    std::vector<Shape> s;
    s.push_back(Shape::glow({0, 0}, r * 1.7f, c.atmosphere.withAlpha(0.38f)).additive());
    // The haze reaches 4% beyond the body, while the body itself has exactly radius r, the one the
    // collider uses.
    s.push_back(Shape::circle({0, 0}, r * 1.04f, c.atmosphere.withAlpha(0.5f)));
    s.push_back(Shape::circle({0, 0}, r, c.body));
    // Bands of cloud, thin and thick.
    struct Band {
        float y0, y1, a;
    };
    // Heights are fractions of the radius, scaled by r in the call, so the bands fit a planet of
    // any size.
    for (Band b : {Band{0.55f, 0.68f, 0.55f}, Band{0.22f, 0.4f, 0.45f}, Band{-0.12f, -0.02f, 0.5f},
                   Band{-0.45f, -0.3f, 0.4f}, Band{-0.78f, -0.66f, 0.45f}})
        s.push_back(discStrip(r, b.y0 * r, b.y1 * r, c.band.withAlpha(b.a)));
    s.push_back(Shape::ellipse({0.35f * r, -0.2f * r}, {0.22f * r, 0.11f * r}, c.band.withAlpha(0.7f)));
    // Comes after the bands and the spot so that they are shaded along with the body; the
    // highlight and the rim light go on top.
    shadeSphere(s, r, -35, 1.6f);
    s.push_back(Shape::glow({-0.38f * r, 0.4f * r}, 0.85f * r, Color{1, 1, 1, 0.16f}).additive());
    s.push_back(Shape::arc({0, 0}, r, 0.07f, 95, 130, c.atmosphere.withAlpha(0.9f)));
    return s;
}

PlatformArt planetPad(float planetRadius) {
    PlatformArt a;
    auto& s = a.shapes;
    Color strut = Color::rgb(0x4a5474);
    // Struts from the deck's ends down into the planet (the deck centre is the origin).
    for (float side : {-1.f, 1.f}) {
        float x = side * 1.25f;
        // Height of the planet's surface below the strut, seen from the deck's centre 0.2 above
        // the planet's top. For radius 5 it is 4.841 - 5.2, about -0.359, and the strut goes 0.1
        // deeper. The radius must be at least 1.25 for the root to exist, and the 0.2 belongs with
        // planetPadHeight, which places the pad.
        float ground = std::sqrt(planetRadius * planetRadius - x * x) - (planetRadius + 0.2f);
        s.push_back(Shape::polygon(
            {{x - 0.12f, -0.1f}, {x + 0.12f, -0.1f}, {x + 0.2f, ground - 0.1f}, {x - 0.2f, ground - 0.1f}}, strut));
    }
    deck(s, Color::rgb(0x3a4566), Color::rgb(0x5d6b9c), Color::rgb(0xffe08a));
    beacons(s, 1.5f, 0.25f);
    landingLights(a, 1.15f, 0.2f, 5, Color::rgb(0xffe08a));
    return a;
}

std::vector<Shape> moon(float r) {
    std::vector<Shape> s;
    Color rock = Color::rgb(0xa7adc4), pit = Color::rgb(0x6f7591);
    s.push_back(Shape::glow({0, 0}, r * 2.0f, Color::rgb(0xc8d2ff, 0.22f)).additive());
    s.push_back(Shape::circle({0, 0}, r, rock));
    // The three craters stay within about 0.67 of the radius, so none crosses the moon's edge.
    s.push_back(Shape::circle({0.3f * r, 0.25f * r}, 0.28f * r, pit));
    s.push_back(Shape::circle({-0.35f * r, -0.3f * r}, 0.2f * r, pit));
    s.push_back(Shape::circle({-0.25f * r, 0.45f * r}, 0.12f * r, pit));
    shadeSphere(s, r, -35, 1.8f);
    s.push_back(Shape::glow({-0.35f * r, 0.35f * r}, 0.7f * r, Color{1, 1, 1, 0.2f}).additive());
    return s;
}

std::vector<Shape> cube() {
    // The three faces meet at (0, 0) and share their edges, with corners at 1.15 and 0.58 of h
    // giving the view from above. The whole figure is 2.3 h high, about 0.78.
    const float h = 0.34f; // half the cube's width on screen
    Color top = Color::rgb(0xffe3a0), left = p::accentWarm, right = Color::rgb(0xd9862b);
    return {
        Shape::glow({0, 0}, 0.85f, p::accentWarm.withAlpha(0.5f)).additive(),
        Shape::polygon({{0, h * 1.15f}, {h, h * 0.58f}, {0, 0}, {-h, h * 0.58f}}, top),
        Shape::polygon({{-h, h * 0.58f}, {0, 0}, {0, -h * 1.15f}, {-h, -h * 0.58f}}, left),
        Shape::polygon({{h, h * 0.58f}, {h, -h * 0.58f}, {0, -h * 1.15f}, {0, 0}}, right),
        Shape::polyline({{-h * 0.6f, h * 0.2f}, {-h * 0.6f, -h * 0.5f}}, 0.05f, Color{1, 1, 1, 0.55f}),
        Shape::glow({-h * 0.3f, h * 0.75f}, 0.22f, Color{1, 1, 1, 0.8f}).additive(),
    };
}

void moonTrail(eng::TrailRenderer& trail, float moonRadius) {
    trail.minVertexDistance = 0.08f;
    // Narrower than the moon's diameter of two radii, so the trail begins hidden behind the disc
    // and tapers to nothing. How long it lasts is set by the caller.
    trail.widthStart = moonRadius * 1.5f;
    trail.widthEnd = 0;
    trail.colorStart = Color::rgb(0xbfcaff, 0.55f);
    trail.colorEnd = Color::rgb(0x6f7cff, 0);
    trail.blend = eng::BlendMode::Add;
    // Below the moon's own shapes, which are drawn at order 0.
    trail.sortingOrder = -1;
}

// Points up, along +y, when unrotated, so code that turns it has to count from there. The two
// halves share the line from the tip at 0.42 to the notch at -0.02; their different tones make a
// fold.
std::vector<Shape> arrow() {
    Color c = p::accentWarm;
    return {
        Shape::glow({0, 0.05f}, 0.6f, c.withAlpha(0.35f)).additive(),
        Shape::polygon({{0, 0.42f}, {-0.32f, -0.2f}, {0, -0.02f}}, c),
        Shape::polygon({{0, 0.42f}, {0, -0.02f}, {0.32f, -0.2f}}, Color::rgb(0xffd37a)),
    };
}

} // namespace scenes::art
