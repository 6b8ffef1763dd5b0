#include "hazards/AsteroidManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "flow/GameManager.h"
#include "hazards/Asteroid.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"

namespace game {
namespace {

// Rejected draws a spawn may take before it gives up (a ring a unit wide takes about ten).
constexpr int kMaxDraws = 10000;

// A point uniform over the ring [minR, maxR] around the origin, by rejection.
// A ring without area (minR >= maxR) yields a point on the circle of maxR, so
// a bad tuning cannot hang the game.
eng::Vec2 ringPoint(eng::Random& random, float minR, float maxR) {
    if (minR >= maxR) {
        eng::Vec2 dir = random.insideUnitCircle().normalized();
        if (dir == eng::Vec2{}) dir = {1, 0};
        return dir * maxR;
    }
    auto inner = [minR] { return minR; };
    auto outer = [maxR] { return maxR; };
    eng::Vec2 p;
    if (!eng::sampleRing(random, inner, outer, kMaxDraws, p))
        eng::Log::error("AsteroidManager: no spawn point found in the ring; check minRadius and maxRadius");
    return p;
}

} // namespace

void AsteroidManager::start() {
    list.clear();
    rocket = scene().findWithTag("Player");
    AsteroidGroup = scene().find("AsteroidGroup");
    timer = 0;
}

void AsteroidManager::fixedUpdate(float) {
    // A rocket made anew (the old one destroyed) is found again here too, so
    // the area follows it even while the caps hold back every spawn attempt.
    if (!rocket) GetRocket();
    eng::GameObject* r = rocket.get();
    if (!r || !r->activeInHierarchy()) return;
    eng::Vec3 p = r->transform().position();
    eng::Vec3 target{p.x, p.y, 0};
    // Only a real move: an unchanged pose would still make physics re-sync the area.
    if (transform().position() != target) transform().setPosition(target);
}

void AsteroidManager::update(float dt) {
    if (pause) return;
    timer += dt;
    if (timer < spawnRate) return;
    // Asteroids destroyed by other means than ours (a whole group torn down)
    // must not hold places under the caps.
    std::erase_if(list, [](const eng::Ref<eng::GameObject>& a) { return !a; });
    const auto live = static_cast<std::int64_t>(list.size());
    if (live >= count_asteroids_max || live >= asteroid_limit || disabled) return;
    spawnAsteroid();
    timer = 0;
}

void AsteroidManager::GetRocket() {
    if (eng::GameObject* r = scene().findWithTag("Player")) rocket = r;
}

void AsteroidManager::spawnAsteroid() {
    if (!rocket) GetRocket();
    eng::GameObject* r = rocket.get();
    if (!r) return;

    const eng::Vec2 at = r->transform().position().xy();
    // Where a landscape window shows more than the ring clears, its inner edge moves out past the
    // view, and the outer one with it (at least a unit wide, or rejection would miss almost every
    // draw), as far as the area holds a whole asteroid. A portrait phone keeps the ring as tuned.
    float inner = std::max(static_cast<float>(minRadius), farthestViewCorner(at) + viewClearance);
    float outer = std::max(static_cast<float>(maxRadius), inner + 1);
    if (const float room = areaRadius() - viewClearance; outer > room) {
        outer = std::max(room, static_cast<float>(maxRadius));
        inner = std::min(inner, outer); // the widest windows: the circle the area still holds
    }
    eng::Vec2 offset = ringPoint(eng::Random::shared(), inner, outer);
    eng::Vec2 candidate = at + offset;

    found_.clear();
    scene().findAllWithTag("Forcefield", found_);
    forcefields.clear();
    for (eng::GameObject* f : found_)
        forcefields.emplace_back(f);
    for (eng::GameObject* f : found_)
        if (auto* field = f->getComponent<eng::CircleCollider2D>(); field && field->overlapPoint(candidate)) return;

    eng::Transform* parent = AsteroidGroup ? &AsteroidGroup->transform() : nullptr;
    if (eng::GameObject* a = SpawnRandomAsteroid({candidate, 0}, 0, parent)) list.emplace_back(a);
}

float AsteroidManager::areaRadius() const {
    const auto* area = gameObject().getComponent<eng::CircleCollider2D>();
    return area ? area->radius() : std::numeric_limits<float>::infinity();
}

float AsteroidManager::farthestViewCorner(eng::Vec2 from) const {
    const eng::Camera* cam = eng::Camera::main(scene());
    if (!cam) return 0;
    const eng::Vec2 half = cam->viewSize(cam->outputSize()) * 0.5f;
    const eng::Vec2 d = cam->transform().position().xy() - from;
    return std::hypot(std::abs(d.x) + half.x, std::abs(d.y) + half.y);
}

const eng::Template& AsteroidManager::templateForDraw(float r) const {
    switch (static_cast<int>(r)) {
    case 0:
        return asteroid_big;
    case 1:
        return asteroid_medium;
    case 2:
        return asteroid_small;
    case 3:
        return asteroid_tiny;
    default:
        return asteroid_medium;
    }
}

eng::GameObject* AsteroidManager::SpawnRandomAsteroid(eng::Vec3 position, float rotation, eng::Transform* parent) {
    const eng::Template& chosen = templateForDraw(eng::Random::shared().range(0.f, 4.f));
    if (!chosen) return nullptr;
    return &scene().instantiate(chosen, position, rotation, parent);
}

void AsteroidManager::UpdateAsteroidField() {
    if (eng::Random::shared().value() < chance_of_asteroid_field)
        count_asteroids_max = eng::Random::shared().range(asteroid_field_min_asteroids, asteroid_field_max_asteroids);
    else
        ResetAsteroidCount();
}

void AsteroidManager::ResetAsteroidCount() {
    GameManager* gm = scene().findObjectOfType<GameManager>();
    count_asteroids_max = start_asteroid_count + 2 * (gm ? gm->GetScore() : 0);
}

void AsteroidManager::removeFromList(const eng::GameObject& asteroid) {
    auto it =
        std::find_if(list.begin(), list.end(), [&](const eng::Ref<eng::GameObject>& a) { return a == &asteroid; });
    if (it != list.end()) list.erase(it);
}

void AsteroidManager::DestroyAsteroid(eng::GameObject& asteroid) {
    // A caller may hand over the object of a child collider.
    Asteroid* a = asteroid.getComponentInParent<Asteroid>();
    eng::GameObject& root = a ? a->gameObject() : asteroid;
    if (a) a->isDestroyed = true;
    removeFromList(root);
    scene().destroy(root);
}

void AsteroidManager::DestroyAsteroidsNear(eng::Vec2 at, float radius) {
    const std::vector<eng::Ref<eng::GameObject>> live = list; // DestroyAsteroid edits the list
    for (const eng::Ref<eng::GameObject>& ref : live)
        if (eng::GameObject* a = ref.get(); a && (a->transform().position().xy() - at).length() <= radius) {
            a->setActive(false); // out of the physics now: the destroy itself waits for the frame's end
            DestroyAsteroid(*a);
        }
}

bool AsteroidManager::insideArea(const eng::GameObject& asteroid) const {
    auto* area = gameObject().getComponent<eng::Collider>();
    if (!area || !area->hasShape()) return true; // no area: nothing ever leaves it
    return area->overlapPoint(asteroid.transform().position().xy());
}

void AsteroidManager::onTriggerExit(eng::Collider& other) {
    if (!other.gameObject().nameContains("Asteroid")) return;
    Asteroid* a = other.gameObject().getComponentInParent<Asteroid>();
    if (!a || a->isDestroyed) return;
    // A paused asteroid's pair ends because it turned kinematic, not because it left.
    if (a->body && a->body->bodyType() == eng::BodyType::Kinematic && insideArea(a->gameObject())) return;
    removeFromList(a->gameObject());
    scene().destroy(a->gameObject());
}

void AsteroidManager::Pause() {
    // A second Pause would record the frozen (zero) velocities over the real ones.
    if (pause) return;
    pause = true;
    savedVelocity.clear();
    for (std::size_t i = 0; i < list.size(); ++i) {
        eng::GameObject* o = list[i].get();
        auto* body = o ? o->getComponent<eng::Rigidbody2D>() : nullptr;
        if (!body) continue;
        savedVelocity.push_back({body->velocity(), i, list[i]});
        body->setBodyType(eng::BodyType::Kinematic);
        body->sleep();
    }
}

void AsteroidManager::Resume() {
    pause = false;
    for (const PauseRecord& record : savedVelocity) {
        // Records address asteroids by list position; when the list changed
        // meanwhile (an asteroid shot), the recorded asteroid is found again.
        eng::GameObject* o = record.index < list.size() && list[record.index] == record.asteroid
                                 ? list[record.index].get()
                                 : record.asteroid.get();
        auto* body = o ? o->getComponent<eng::Rigidbody2D>() : nullptr;
        if (!body) continue;
        body->setBodyType(eng::BodyType::Dynamic);
        body->wakeUp();
        body->setVelocity(record.velocity);
    }
    savedVelocity.clear();
    // The area lost its pairs with the frozen asteroids; one that ended up
    // outside while paused (the rocket moved on) would never report leaving.
    for (std::size_t i = 0; i < list.size();) {
        eng::GameObject* o = list[i].get();
        if (o && !insideArea(*o)) {
            scene().destroy(*o);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

void AsteroidManager::writeReport(nlohmann::json& game) const {
    nlohmann::json positions = nlohmann::json::array();
    int live = 0;
    for (const auto& a : list) {
        if (!a) continue;
        ++live;
        eng::Vec3 p = a->transform().position();
        positions.push_back({p.x, p.y});
    }
    nlohmann::json& out = game["asteroids"];
    out["live"] = live;
    out["count_asteroids_max"] = count_asteroids_max;
    out["asteroid_limit"] = asteroid_limit;
    out["positions"] = std::move(positions);
}

} // namespace game
