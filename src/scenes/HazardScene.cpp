/*
 * Builds the asteroid field's manager and the templates it spawns from. addHazards sets up the
 * moving trigger area, copies the tuning into the manager and gives it one template per size. Each
 * asteroid template carries the explosion template, so an asteroid brings its own blast recipe
 * with it. The numbers come from tuning::hazards and the looks from the art functions.
 */
#include "scenes/HazardScene.h"

#include "flow/GameManager.h"
#include "hazards/Asteroid.h"
#include "hazards/AsteroidExplosion.h"
#include "hazards/AsteroidManager.h"
#include "platform/core/Scene.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ShapeRenderer.h"
#include "scenes/DrawLayers.h"
#include "scenes/HazardSceneArt.h"
#include "scenes/tuning/HazardTuning.h"

namespace scenes {
namespace {

// Returns a reference into tuning::hazards, not a copy, so it stays valid for templates that run
// long after this call. Any value other than 0, 1 or 2 gets the tiny tuning.
const tuning::AsteroidSizeTuning& sizeTuning(int size) {
    const auto& t = tuning::hazards;
    switch (size) {
    case 0:
        return t.big;
    case 1:
        return t.medium;
    case 2:
        return t.small;
    default:
        return t.tiny;
    }
}

// Adds one particle layer as a child of root, so it moves with the explosion. `look` sets the
// system up first and playOnAwake comes after it, so the layer starts by itself whatever the
// preset chose.
void addParticles(eng::GameObject& root, const char* name, void (*look)(eng::ParticleSystem&)) {
    eng::GameObject& o = root.scene().createObject(name, &root.transform());
    o.setLayer(drawLayer::explosion);
    auto& ps = o.addComponent<eng::ParticleSystem>();
    look(ps);
    ps.playOnAwake = true;
}

} // namespace

// Keep `size` within 0..3: sizeTuning accepts other values, but nextRockSprite uses the number as
// an array index.
eng::Template asteroidTemplate(int size) {
    const tuning::AsteroidSizeTuning& t = sizeTuning(size);
    // Made once here: every asteroid of this size then shares the one recipe.
    return {t.name, [size, &t, explosion = asteroidExplosionTemplate()](eng::GameObject& root) {
                const auto& h = tuning::hazards;
                root.setLayer(drawLayer::asteroid);
                auto& body = root.addComponent<eng::Rigidbody2D>();
                body.setGravityScale(0); // drift: nothing pulls on them
                body.setLinearDamping(0);
                body.setMass(t.mass);
                auto& shape = root.addComponent<eng::CircleCollider2D>();
                shape.setRadius(t.radius);
                shape.setRestitution(h.restitution);
                shape.setFriction(h.friction);

                // Successive asteroids of a size step through three looks. The sprite is cached at
                // the radius of its first use, which works because a size always passes the same
                // radius.
                root.addComponent<eng::ShapeRenderer>().sprite = art::nextRockSprite(size, t.radius, t.name);

                auto& a = root.addComponent<game::Asteroid>();
                // Multiplying by the mass turns the drift into a momentum: drift 2 at mass 3 gives
                // 6, and dividing by the mass gives 2 again, so heavy and light rocks can be tuned
                // by plain velocity.
                a.speed = t.drift * t.mass;
                a.minScale = t.minScale;
                a.maxScale = t.maxScale;
                a.explosion = explosion;
                a.explosionScale = t.explosionScale;
            }};
}

// Three particle layers under one root, which also holds the AsteroidExplosion component and its
// delay.
eng::Template asteroidExplosionTemplate() {
    return {"AsteroidExplosion", [](eng::GameObject& root) {
                root.setLayer(drawLayer::explosion);
                root.addComponent<game::AsteroidExplosion>().delay = tuning::hazards.explosionDelay;
                addParticles(root, "Dust", art::explosionDust);
                addParticles(root, "Fireball", art::explosionFlash);
                addParticles(root, "Rubble", art::explosionRubble);
            }};
}

void addHazards(eng::Scene& scene, GameSceneParts& parts) {
    const auto& t = tuning::hazards;
    // The group is not passed on through parts or the manager's fields, so keep this name
    // unchanged for lookups.
    scene.createObject("AsteroidGroup");

    eng::GameObject& area = scene.createObject("AsteroidManager");
    // Only x and y come from the rocket; z is set to 0. Without a rocket the area keeps its
    // initial position.
    if (parts.rocket) area.transform().setPosition({parts.rocket->transform().position().xy(), 0});
    // The area is moved by code every step: a kinematic body, not a static one.
    area.addComponent<eng::Rigidbody2D>().setBodyType(eng::BodyType::Kinematic);
    auto& zone = area.addComponent<eng::CircleCollider2D>();
    zone.setRadius(t.areaRadius);
    // A trigger reports overlaps without pushing, so asteroids can drift in and out of the area.
    zone.setTrigger(true);

    auto& m = area.addComponent<game::AsteroidManager>();
    m.disabled = false;
    m.minRadius = t.minRadius;
    m.maxRadius = t.maxRadius;
    m.viewClearance = t.viewClearance;
    m.spawnRate = t.spawnRate;
    m.asteroid_limit = t.asteroid_limit;
    m.start_asteroid_count = t.start_asteroid_count;
    m.chance_of_asteroid_field = t.chance_of_asteroid_field;
    m.asteroid_field_min_asteroids = t.asteroid_field_min_asteroids;
    m.asteroid_field_max_asteroids = t.asteroid_field_max_asteroids;
    // The arguments must match the cases in sizeTuning. Each call makes its own explosion
    // template, so the four sizes hold four separate ones.
    m.asteroid_big = asteroidTemplate(0);
    m.asteroid_medium = asteroidTemplate(1);
    m.asteroid_small = asteroidTemplate(2);
    m.asteroid_tiny = asteroidTemplate(3);

    parts.asteroidManager = &m;
    // The manager link is optional, so the hazards can also be added to a scene without a
    // GameManager.
    if (parts.gameManager) parts.gameManager->asteroidManager = &m;
}

} // namespace scenes
