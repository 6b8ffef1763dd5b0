#include "scenes/HazardSceneArt.h"

#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "platform/fx/ParticlePresets.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/ConvexHull.h"
#include "platform/render/Shape.h"

namespace scenes::art {
namespace {

using eng::Color;
using eng::Shape;
using eng::Vec2;

constexpr int kLooksPerSize = 3;

// Rock colours: cool violet greys that read against the deep blue sky.
constexpr Color kOutline = Color::rgb(0x15131f);
constexpr Color kShadowSide = Color::rgb(0x37334a);
constexpr Color kRock = Color::rgb(0x524c66);
constexpr Color kLitFace = Color::rgb(0x6b6584);
constexpr Color kHighlight = Color::rgb(0x8a84a6, 0.55f);
constexpr Color kCrater = Color::rgb(0x332f45);
constexpr Color kCraterFloor = Color::rgb(0x4a4560);
constexpr Color kCraterRim = Color::rgb(0x7d779a, 0.7f);
constexpr Color kRimLight = Color::rgb(0x8fd3ff, 0.6f);

// A convex blob of about `radius` around `centre`, with jittered corners.
std::vector<Vec2> blob(std::mt19937& rng, Vec2 centre, float radius, int corners) {
    std::uniform_real_distribution<float> jitter(-14, 14), reach(0.72f, 1.f);
    std::vector<Vec2> ring, hull;
    for (int i = 0; i < corners; ++i) {
        float deg = 360.f * static_cast<float>(i) / static_cast<float>(corners) + jitter(rng);
        ring.push_back(centre + Vec2{1, 0}.rotated(deg) * (radius * reach(rng)));
    }
    if (!eng::convexHull(ring, 0.01f, hull)) return ring;
    return hull;
}

// Scales a blob about its own centre and shifts it toward the light.
std::vector<Vec2> lit(const std::vector<Vec2>& points, Vec2 centre, float s, Vec2 shift) {
    std::vector<Vec2> out;
    out.reserve(points.size());
    for (Vec2 p : points)
        out.push_back(centre + (p - centre) * s + shift);
    return out;
}

// One rock of radius 1, light from the upper right: a main hull and a lump
// that break the round silhouette, a dark outline, a shadowed lower-left
// side, a lit face, craters whose upper-right walls lie in shadow, and a thin
// cold rim light along the lit edge.
std::vector<Shape> rockShapes(std::uint32_t seed) {
    std::mt19937 rng(seed);
    auto uniform = [&rng](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };

    struct Part {
        Vec2 centre;
        std::vector<Vec2> hull;
    };
    Part main{{}, blob(rng, {}, 0.9f, 8 + static_cast<int>(rng() % 3))};
    Vec2 lumpAt = Vec2{1, 0}.rotated(uniform(0, 360)) * 0.5f;
    Part lump{lumpAt, blob(rng, lumpAt, 0.48f, 6)};
    const Part parts[] = {main, lump};

    std::vector<Shape> shapes;
    for (const Part& p : parts)
        shapes.push_back(Shape::polygon(lit(p.hull, p.centre, 1.08f, {}), kOutline));
    for (const Part& p : parts)
        shapes.push_back(Shape::polygon(p.hull, kShadowSide));
    for (const Part& p : parts)
        shapes.push_back(Shape::polygon(lit(p.hull, p.centre, 0.86f, {0.06f, 0.06f}), kRock));
    shapes.push_back(Shape::polygon(lit(main.hull, {}, 0.58f, {0.16f, 0.16f}), kLitFace));
    shapes.push_back(Shape::ellipse({0.3f, 0.34f}, {0.2f, 0.12f}, kHighlight).rotated(35));

    const int craters = 2 + static_cast<int>(rng() % 3);
    for (int i = 0; i < craters; ++i) {
        Vec2 at = Vec2{1, 0}.rotated(uniform(0, 360)) * uniform(0.1f, 0.55f);
        float r = uniform(0.08f, 0.19f);
        shapes.push_back(Shape::circle(at + Vec2{0.02f, 0.02f}, r * 1.12f, kCraterRim)); // raised rim
        shapes.push_back(Shape::circle(at, r, kCrater));
        shapes.push_back(Shape::circle(at - Vec2{r, r} * 0.22f, r * 0.74f, kCraterFloor)); // lit floor
    }

    // The rim light follows the main hull where it faces the light.
    std::vector<Vec2> edge;
    for (Vec2 p : main.hull) {
        float deg = std::atan2(p.y, p.x) * eng::kRadToDeg;
        if (deg >= 0 && deg <= 120) edge.push_back(p);
    }
    if (edge.size() >= 2)
        shapes.push_back(Shape::polyline(edge, 0.08f, kRimLight).taper(0.02f, kRimLight.withAlpha(0.1f)).additive());
    return shapes;
}

// A few looks per size, made once and shared by every asteroid of that look.
eng::SpritePtr rockSprite(int size, int look, float r, const char* name) {
    static std::array<std::array<eng::SpritePtr, kLooksPerSize>, kRockSizes> cache;
    eng::SpritePtr& slot = cache[static_cast<size_t>(size)][static_cast<size_t>(look)];
    if (!slot) {
        auto sprite = std::make_shared<eng::Sprite>();
        sprite->name = name;
        for (Shape s : rockShapes(static_cast<std::uint32_t>(1 + size * 17 + look * 101))) {
            s.centre = s.centre * r;
            s.size = s.size * r;
            s.radius *= r;
            s.thickness *= r;
            s.lineWidth *= r;
            s.lineWidthEnd *= r;
            for (Vec2& p : s.points)
                p = p * r;
            s.pivot = s.pivot * r;
            sprite->shapes.push_back(std::move(s));
        }
        sprite->min = {-r, -r};
        sprite->max = {r, r};
        slot = std::move(sprite);
    }
    return slot;
}

} // namespace

eng::SpritePtr nextRockSprite(int size, float radius, const char* name) {
    static std::array<int, kRockSizes> next{};
    int& n = next[static_cast<size_t>(size)];
    n = (n + 1) % kLooksPerSize;
    return rockSprite(size, n, radius, name);
}

void explosionDust(eng::ParticleSystem& ps) {
    eng::presets::explosion(ps);
    ps.bursts = {{0, 18}};
    ps.blend = eng::BlendMode::Alpha;
    ps.startLifetime = {1.f, 1.7f};
    ps.startSpeed = {0.4f, 1.6f};
    ps.startSize = {0.5f, 0.9f};
    ps.sizeAtEnd = 2.4f;
    ps.damping = 1.5f;
    ps.colorOverLifetime = eng::Gradient(
        {{0, Color::rgb(0x8a84a6, 0.5f)}, {0.5f, Color::rgb(0x5a5470, 0.3f)}, {1, Color::rgb(0x3a3650, 0)}});
}

void explosionFlash(eng::ParticleSystem& ps) {
    eng::presets::explosion(ps);
    ps.bursts = {{0, 36}};
    ps.startLifetime = {0.35f, 0.8f};
    ps.startSpeed = {0.8f, 4.f};
}

void explosionRubble(eng::ParticleSystem& ps) {
    eng::presets::debris(ps);
    ps.bursts = {{0, 10}};
    ps.gravityModifier = 0; // space: chips fly straight and tumble
    ps.damping = 0.8f;
    ps.startSpeed = {2.f, 4.5f};
    ps.startSize = {0.06f, 0.16f};
    ps.colorOverLifetime =
        eng::Gradient({{0, Color::rgb(0x8a84a6)}, {0.7f, Color::rgb(0x524c66)}, {1, Color::rgb(0x37334a, 0)}});
}

} // namespace scenes::art
