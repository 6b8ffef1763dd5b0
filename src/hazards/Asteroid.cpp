/*
 * Launches the rock in start, then watches for overlaps during a short grace window that update
 * closes. A contact in that window removes the rock through the manager, or directly when there is
 * none; onDestroy adds a blast only if the explosion flag was set.
 */
#include "hazards/Asteroid.h"

#include "hazards/AsteroidManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody2D.h"

namespace game {
namespace {

AsteroidManager* findManager(eng::Scene& scene) {
    eng::GameObject* o = scene.find("AsteroidManager");
    return o ? o->getComponent<AsteroidManager>() : nullptr;
}

} // namespace

void Asteroid::start() {
    enableExplosion = false;
    isDestroyed = false;
    manager = findManager(scene());

    eng::Random& random = eng::Random::shared();
    // One angle sets both heading and rotation: at 90 with speed 3 the impulse is (0, 3) and the
    // rock is turned by 90.
    float angle = random.range(-180.f, 180.f);
    eng::Vec2 direction = eng::Vec2{1, 0}.rotated(angle).normalized();
    force = eng::Vec3{direction * speed, 0};
    body = gameObject().getComponent<eng::Rigidbody2D>();
    if (body) body->addImpulse(force.xy());
    transform().setRotation(angle);

    float s = random.range(minScale, maxScale);
    transform().setLocalScale({s, s, 1});
    justSpawned = true;
    timer = 0;
}

void Asteroid::update(float dt) {
    if (!justSpawned) return;
    timer += dt;
    // With steps of 0.016 s the window closes on the seventh update, at 0.112.
    if (timer > kGraceSeconds) justSpawned = false;
}

void Asteroid::onContactBegin(const eng::Collision& collision) {
    // Several contacts may begin before the destroy takes effect; the flag lets just the first
    // act.
    if (!justSpawned || isDestroyed) return;
    const eng::GameObject* other = collision.otherObject;
    if (!other || (!other->nameContains("Asteroid") && !other->nameContains("Platform"))) return;
    // Spawned overlapping something: clear away without a trace.
    if (!manager) manager = findManager(scene());
    if (manager) {
        // Also takes the rock off the manager's list, freeing its place under the caps.
        manager->DestroyAsteroid(gameObject());
    } else {
        isDestroyed = true;
        scene().destroy(gameObject());
    }
}

void Asteroid::onDestroy() {
    if (!enableExplosion || !explosion) return;
    eng::GameObject& blast = scene().instantiate(explosion, {transform().position().xy(), 0}, 0, nullptr);
    eng::Vec3 s = blast.transform().localScale();
    // Multiplies the template's own scale: 2 with a factor of 1.5 gives 3.
    blast.transform().setLocalScale(s * explosionScale);
}

} // namespace game
