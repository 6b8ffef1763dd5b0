#pragma once
// A small "Game"-like scene for the hazards: a rocket marker tagged "Player",
// the "AsteroidManager" with its area trigger on a kinematic body, the
// "AsteroidGroup", four plain asteroid sizes and an explosion. Real engine,
// 60 frames per second, one physics step per frame.
#include <string>

#include "../persistence/ScratchDirectory.h"
#include "hazards/Asteroid.h"
#include "hazards/AsteroidExplosion.h"
#include "hazards/AsteroidManager.h"
#include "platform/core/Engine.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/storage/DataDirectory.h"
#include "support/Frames.h"

namespace hazards_test {

struct AsteroidLook {
    const char* name;
    float radius;
};
inline constexpr AsteroidLook kSizes[] = {
    {"AsteroidBig", 0.6f}, {"AsteroidMedium", 0.45f}, {"AsteroidSmall", 0.3f}, {"AsteroidTiny", 0.2f}};

inline eng::Template explosionTemplate() {
    return {"AsteroidBlast", [](eng::GameObject& root) {
                root.transform().setLocalScale({2, 2, 1});
                root.addComponent<game::AsteroidExplosion>().delay = 0.5f;
            }};
}

// Launch impulse `speed` on a body of mass 1: it drifts at `speed` units/s.
inline eng::Template asteroidTemplate(const AsteroidLook& look, float speed) {
    return {look.name, [look, speed](eng::GameObject& root) {
                auto& body = root.addComponent<eng::Rigidbody2D>();
                body.setGravityScale(0);
                body.setAngularDamping(0);
                root.addComponent<eng::CircleCollider2D>().setRadius(look.radius);
                auto& a = root.addComponent<game::Asteroid>();
                a.speed = speed;
                a.explosion = explosionTemplate();
                a.explosionScale = 1.5f;
            }};
}

class HazardScene {
public:
    explicit HazardScene(std::uint64_t seed = 1) {
        eng::DataDirectory::set(dir_.path());
        engine.random().seed(seed);
        engine.scene().system<eng::PhysicsWorld>().setGravity({0, 0});
    }
    ~HazardScene() {
        engine.scene().clearForLoad(); // tear down while the scratch data directory is in place
        eng::DataDirectory::reset();
    }

    eng::Scene& scene() { return engine.scene(); }

    // The manager with its editor values; `areaRadius` 0 leaves it without an area.
    game::AsteroidManager& build(float areaRadius, float asteroidSpeed = 0) {
        eng::Scene& s = scene();
        s.beginConstruction();
        rocket = &s.createObject("Rocket");
        rocket->setTag("Player");
        rocket->transform().setPosition({3, -2, 0});
        s.createObject("AsteroidGroup");
        eng::GameObject& m = s.createObject("AsteroidManager");
        if (areaRadius > 0) {
            m.addComponent<eng::Rigidbody2D>().setBodyType(eng::BodyType::Kinematic);
            auto& area = m.addComponent<eng::CircleCollider2D>();
            area.setRadius(areaRadius);
            area.setTrigger(true);
        }
        manager = &m.addComponent<game::AsteroidManager>();
        manager->minRadius = 6;
        manager->maxRadius = 10;
        manager->spawnRate = 0.5f;
        manager->asteroid_limit = 100;
        manager->start_asteroid_count = 3;
        manager->count_asteroids_max = 3;
        manager->asteroid_big = asteroidTemplate(kSizes[0], asteroidSpeed);
        manager->asteroid_medium = asteroidTemplate(kSizes[1], asteroidSpeed);
        manager->asteroid_small = asteroidTemplate(kSizes[2], asteroidSpeed);
        manager->asteroid_tiny = asteroidTemplate(kSizes[3], asteroidSpeed);
        s.endConstruction();
        return *manager;
    }

    void frames(int n) { test_frames::run(engine, n); }
    void seconds(double s) { frames(test_frames::in(s)); }

    int live() const { return static_cast<int>(manager->list.size()); }
    int explosions() const {
        std::vector<game::AsteroidExplosion*> out;
        const_cast<HazardScene*>(this)->scene().findObjectsOfType(out);
        return static_cast<int>(out.size());
    }

    testing_support::ScratchDirectory dir_;
    eng::Engine engine;
    eng::GameObject* rocket = nullptr;
    game::AsteroidManager* manager = nullptr;
};

} // namespace hazards_test
