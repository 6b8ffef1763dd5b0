#include "scenes/HazardScene.h"

#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "flow/GameManager.h"
#include "hazards/Asteroid.h"
#include "hazards/AsteroidExplosion.h"
#include "hazards/AsteroidManager.h"
#include "platform/core/Scene.h"
#include "platform/fx/ParticlePresets.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/ConvexHull.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ShapeRenderer.h"
#include "scenes/tuning/HazardTuning.h"

namespace scenes {
namespace {

using eng::Color;
using eng::Shape;
using eng::Vec2;

constexpr int kAsteroidLayer = 5;   // behind the rocket (10)
constexpr int kExplosionLayer = 11; // over it
constexpr int kLooksPerSize = 3;

// Rock colours: cool violet greys that read against the deep blue sky.
constexpr Color kOutline = Color::rgb(0x15131f);
constexpr Color kShadowSide = Color::rgb(0x37334a);
constexpr Color kRock = Color::rgb(0x524c66);
constexpr Color kLitFace = Color::rgb(0x6b6584);
constexpr Color kHighlight = Color::rgb(0x8a84a6, 0.55f);
constexpr Color kCrater = Color::rgb(0x2e2b3d);
constexpr Color kCraterRim = Color::rgb(0x9a94b8, 0.8f);
constexpr Color kRimLight = Color::rgb(0x8fd3ff, 0.45f);

const tuning::AsteroidSizeTuning& sizeTuning(int size) {
    const auto& t = tuning::hazards;
    switch (size) {
    case 0: return t.big;
    case 1: return t.medium;
    case 2: return t.small;
    default: return t.tiny;
    }
}

std::vector<Vec2> scaled(const std::vector<Vec2>& points, float s, Vec2 shift) {
    std::vector<Vec2> out;
    out.reserve(points.size());
    for (Vec2 p : points) out.push_back(p * s + shift);
    return out;
}

// One rock of radius 1, light from the upper right: an irregular hull with a
// dark outline, a shadowed lower-left side, a lit face, craters with lit
// lower rims and a thin cold rim light along the lit edge.
std::vector<Shape> rockShapes(std::uint32_t seed) {
    std::mt19937 rng(seed);
    auto uniform = [&rng](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };

    const int corners = 9 + static_cast<int>(seed % 4);
    std::vector<Vec2> ring;
    for (int i = 0; i < corners; ++i) {
        float deg = 360.f * static_cast<float>(i) / static_cast<float>(corners) + uniform(-12, 12);
        ring.push_back(Vec2{1, 0}.rotated(deg) * uniform(0.78f, 1.f));
    }
    std::vector<Vec2> hull;
    if (!eng::convexHull(ring, 0.01f, hull)) hull = ring;

    std::vector<Shape> shapes;
    shapes.push_back(Shape::polygon(scaled(hull, 1.07f, {}), kOutline));
    shapes.push_back(Shape::polygon(hull, kShadowSide));
    shapes.push_back(Shape::polygon(scaled(hull, 0.86f, {0.07f, 0.07f}), kRock));
    shapes.push_back(Shape::polygon(scaled(hull, 0.6f, {0.17f, 0.17f}), kLitFace));
    shapes.push_back(Shape::ellipse({0.3f, 0.34f}, {0.22f, 0.14f}, kHighlight).rotated(35));

    const int craters = 2 + static_cast<int>(rng() % 3);
    for (int i = 0; i < craters; ++i) {
        Vec2 at = Vec2{1, 0}.rotated(uniform(0, 360)) * uniform(0.f, 0.5f);
        float r = uniform(0.09f, 0.2f);
        shapes.push_back(Shape::circle(at, r, kCrater));
        shapes.push_back(Shape::arc(at, r, r * 0.28f, 195, 110, kCraterRim));
    }

    // The rim light follows the hull where it faces the light (10..120 degrees).
    std::vector<Vec2> lit;
    for (Vec2 p : hull) {
        float deg = std::atan2(p.y, p.x) * eng::kRadToDeg;
        if (deg >= 5 && deg <= 125) lit.push_back(p * 1.0f);
    }
    if (lit.size() >= 2) shapes.push_back(Shape::polyline(lit, 0.07f, kRimLight).taper(0.02f, kRimLight.withAlpha(0)).additive());
    return shapes;
}

// A few looks per size, made once and shared by every asteroid of that look.
eng::SpritePtr rockSprite(int size, int look) {
    static std::array<std::array<eng::SpritePtr, kLooksPerSize>, 4> cache;
    eng::SpritePtr& slot = cache[static_cast<size_t>(size)][static_cast<size_t>(look)];
    if (!slot) {
        auto sprite = std::make_shared<eng::Sprite>();
        float r = sizeTuning(size).radius;
        sprite->name = sizeTuning(size).name;
        for (Shape s : rockShapes(static_cast<std::uint32_t>(1 + size * 17 + look * 101))) {
            s.centre = s.centre * r;
            s.size = s.size * r;
            s.radius *= r;
            s.thickness *= r;
            s.lineWidth *= r;
            s.lineWidthEnd *= r;
            for (Vec2& p : s.points) p = p * r;
            s.pivot = s.pivot * r;
            sprite->shapes.push_back(std::move(s));
        }
        sprite->min = {-r, -r};
        sprite->max = {r, r};
        slot = std::move(sprite);
    }
    return slot;
}

void addParticles(eng::GameObject& root, const char* name, void (*preset)(eng::ParticleSystem&),
                  void (*adjust)(eng::ParticleSystem&)) {
    eng::GameObject& o = root.scene().createObject(name, &root.transform());
    o.setLayer(kExplosionLayer);
    auto& ps = o.addComponent<eng::ParticleSystem>();
    preset(ps);
    adjust(ps);
    ps.playOnAwake = true;
}

} // namespace

eng::Template asteroidTemplate(int size) {
    const tuning::AsteroidSizeTuning& t = sizeTuning(size);
    auto looks = std::make_shared<int>(0);
    return {t.name, [size, &t, looks](eng::GameObject& root) {
                const auto& h = tuning::hazards;
                root.setLayer(kAsteroidLayer);
                auto& body = root.addComponent<eng::Rigidbody2D>();
                body.setGravityScale(0); // drift: nothing pulls on them
                body.setLinearDamping(0);
                body.setMass(t.mass);
                auto& shape = root.addComponent<eng::CircleCollider2D>();
                shape.setRadius(t.radius);
                shape.setRestitution(h.restitution);
                shape.setFriction(h.friction);

                auto& art = root.addComponent<eng::ShapeRenderer>();
                art.sprite = rockSprite(size, (*looks)++ % kLooksPerSize);

                auto& a = root.addComponent<game::Asteroid>();
                a.speed = t.drift * t.mass;
                a.minScale = t.minScale;
                a.maxScale = t.maxScale;
                a.explosion = asteroidExplosionTemplate();
                a.explosionScale = t.explosionScale;
            }};
}

eng::Template asteroidExplosionTemplate() {
    return {"AsteroidExplosion", [](eng::GameObject& root) {
                root.setLayer(kExplosionLayer);
                root.addComponent<game::AsteroidExplosion>().delay = tuning::hazards.explosionDelay;
                // A short hot flash, then dust and tumbling rock chips.
                addParticles(root, "Fireball", eng::presets::explosion, [](eng::ParticleSystem& ps) {
                    ps.bursts = {{0, 34}};
                    ps.startLifetime = {0.3f, 0.7f};
                    ps.startSpeed = {0.5f, 3.5f};
                });
                addParticles(root, "Dust", eng::presets::explosion, [](eng::ParticleSystem& ps) {
                    ps.bursts = {{0, 18}};
                    ps.blend = eng::BlendMode::Alpha;
                    ps.startLifetime = {1.f, 1.7f};
                    ps.startSpeed = {0.4f, 1.6f};
                    ps.startSize = {0.5f, 0.9f};
                    ps.sizeAtEnd = 2.4f;
                    ps.damping = 1.5f;
                    ps.colorOverLifetime = eng::Gradient({{0, Color::rgb(0x8a84a6, 0.5f)},
                                                          {0.5f, Color::rgb(0x5a5470, 0.3f)},
                                                          {1, Color::rgb(0x3a3650, 0)}});
                });
                addParticles(root, "Rubble", eng::presets::debris, [](eng::ParticleSystem& ps) {
                    ps.bursts = {{0, 14}};
                    ps.gravityModifier = 0; // space: chips fly straight and tumble
                    ps.damping = 0.8f;
                    ps.startSpeed = {1.5f, 4.f};
                    ps.startSize = {0.1f, 0.26f};
                    ps.colorOverLifetime = eng::Gradient(
                        {{0, Color::rgb(0x8a84a6)}, {0.7f, Color::rgb(0x524c66)}, {1, Color::rgb(0x37334a, 0)}});
                });
            }};
}

void addHazards(eng::Scene& scene, GameSceneParts& parts) {
    const auto& t = tuning::hazards;
    scene.createObject("AsteroidGroup");

    eng::GameObject& area = scene.createObject("AsteroidManager");
    if (parts.rocket) area.transform().setPosition({parts.rocket->transform().position().xy(), 0});
    // The area is moved by code every step: a kinematic body, not a static one.
    area.addComponent<eng::Rigidbody2D>().setBodyType(eng::BodyType::Kinematic);
    auto& zone = area.addComponent<eng::CircleCollider2D>();
    zone.setRadius(t.areaRadius);
    zone.setTrigger(true);

    auto& m = area.addComponent<game::AsteroidManager>();
    m.disabled = false;
    m.minRadius = t.minRadius;
    m.maxRadius = t.maxRadius;
    m.spawnRate = t.spawnRate;
    m.asteroid_limit = t.asteroid_limit;
    m.start_asteroid_count = t.start_asteroid_count;
    m.chance_of_asteroid_field = t.chance_of_asteroid_field;
    m.asteroid_field_min_asteroids = t.asteroid_field_min_asteroids;
    m.asteroid_field_max_asteroids = t.asteroid_field_max_asteroids;
    m.asteroid_big = asteroidTemplate(0);
    m.asteroid_medium = asteroidTemplate(1);
    m.asteroid_small = asteroidTemplate(2);
    m.asteroid_tiny = asteroidTemplate(3);

    parts.asteroidManager = &m;
    if (parts.gameManager) parts.gameManager->asteroidManager = &m;
}

} // namespace scenes
