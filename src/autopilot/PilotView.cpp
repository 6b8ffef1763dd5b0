/*
 * Builds one PilotView by passing it through a chain of readers: run state first, then the rocket,
 * the platforms and the surroundings. The order matters, since the tier is worked out from the
 * score and the surroundings may be centred on the rocket. Whatever the scene lacks leaves its
 * fields at their defaults, so inRun, rocketAlive, hasTarget and hasHome tell whether the values
 * beside them mean anything.
 */
#include "autopilot/PilotView.h"

#include <algorithm>
#include <cmath>

#include "flow/GameManager.h"
#include "flow/GameOverUIManager.h"
#include "hazards/Asteroid.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Text.h"
#include "rocket/Fuel.h"
#include "rocket/Player.h"
#include "rocket/PlayerLandingScore.h"
#include "world/Moon.h"
#include "world/PlanetSystem.h"
#include "world/PlatformManager.h"
#include "world/PlatformToucher.h"

namespace pilot {
namespace {

// The larger axis scale wins, its sign ignored: radius 0.5 at scale (2, -3) gives 1.5. Without a
// circle collider the result is 0, and inView then tests the centre point alone.
float worldRadius(const eng::GameObject& object) {
    const auto* circle = object.getComponent<eng::CircleCollider2D>();
    if (!circle) return 0;
    eng::Vec3 s = object.transform().lossyScale();
    return circle->radius() * std::max(std::fabs(s.x), std::fabs(s.y));
}

eng::Vec2 velocityOf(const eng::GameObject& object) {
    const auto* body = object.getComponent<eng::Rigidbody2D>();
    return body ? body->velocity() : eng::Vec2{};
}

// Grows the view by the radius on each axis, so a body partly on screen counts. With half.x 6 and
// radius 1, a centre 6.9 away sideways passes and one exactly 7 away does not.
bool inView(eng::Vec2 p, float radius, eng::Vec2 centre, eng::Vec2 half) {
    return std::fabs(p.x - centre.x) < half.x + radius && std::fabs(p.y - centre.y) < half.y + radius;
}

void lookAtRocket(eng::Scene& scene, PilotView& v) {
    eng::GameObject* rocket = scene.findWithTag("Player");
    game::Player* player = rocket ? rocket->getComponent<game::Player>() : nullptr;
    // Returning here keeps rocketAlive false, which also makes lookAt skip the surroundings.
    if (!player || !player->body) return;
    v.rocketAlive = true;
    v.position = player->body->position();
    v.velocity = player->body->velocity();
    v.angle = player->body->rotation();
    v.lightGreen = player->canLand;
    v.legsDown = player->legs;
    v.safeSpeed = player->maxLandSpeed;
    if (const auto* grade = rocket->getComponent<game::PlayerLandingScore>()) v.lastGrade = grade->landing_score;
    // With no fuel component maxFuel stays 0, so check it before dividing by it.
    if (const game::Fuel* fuel = player->fuel.get()) {
        v.fuel = fuel->current_fuel;
        v.maxFuel = fuel->max_fuel;
        v.cans = fuel->CanCount();
        v.tankEmpty = fuel->isEmpty;
    }
}

void lookAtPlatforms(eng::Scene& scene, PilotView& v) {
    const auto* platforms = scene.findObjectOfType<game::PlatformManager>();
    if (!platforms) return;
    // Reads v.score, so lookAt must have filled in the score before this call.
    v.tier = platforms->TierOf(v.score);
    if (const eng::Transform* next = platforms->FindNextPlatformSpawnPoint()) {
        v.hasTarget = true;
        v.target = next->position().xy();
        v.targetAngle = next->rotation();
    }
    if (const eng::Transform* last = platforms->FindCurrentPlatformSpawnPoint()) {
        v.hasHome = true;
        v.home = last->position().xy();
    }
}

void lookAround(eng::Scene& scene, PilotView& v) {
    eng::Vec2 centre = v.position;
    // Fallback half extents, kept when there is no main camera or its scale is not positive;
    // without a camera the view is also centred on the rocket.
    v.viewHalfSize = {6, 10};
    if (const eng::Camera* camera = eng::Camera::main(scene)) {
        eng::PixelSize out = scene.system<eng::RenderSystem>().outputSize();
        float ppu = camera->pixelsPerUnit(out);
        // Half the output in pixels over pixels per unit: 1080 pixels wide at 90 per unit gives a
        // half width of 6.
        if (ppu > 0) v.viewHalfSize = {out.w * 0.5f / ppu, out.h * 0.5f / ppu};
        centre = camera->transform().position().xy();
    }
    std::vector<game::Asteroid*> asteroids;
    scene.findObjectsOfType(asteroids);
    for (const game::Asteroid* a : asteroids) {
        const eng::GameObject& o = a->gameObject();
        // The radius is in world units, as inView and the view's half size are.
        SeenBody b{SeenBody::Kind::Asteroid, o.transform().position().xy(), velocityOf(o), worldRadius(o)};
        if (inView(b.position, b.radius, centre, v.viewHalfSize)) v.hazards.push_back(b);
    }
    std::vector<game::Moon*> moons;
    scene.findObjectsOfType(moons);
    for (const game::Moon* m : moons) {
        const eng::GameObject& o = m->gameObject();
        SeenBody b{SeenBody::Kind::Moon, o.transform().position().xy(), velocityOf(o), worldRadius(o)};
        if (inView(b.position, b.radius, centre, v.viewHalfSize)) v.hazards.push_back(b);
    }
    std::vector<game::PlatformToucher*> solids;
    scene.findObjectsOfType(solids);
    for (const game::PlatformToucher* solid : solids) {
        const eng::GameObject& o = solid->gameObject();
        const auto* box = o.getComponent<eng::BoxCollider2D>();
        if (!box) continue;
        eng::Vec3 scale = o.transform().lossyScale();
        // The half extents run along the deck's own sides, before rotation; the tilt is passed on
        // separately, so a user of the deck has to apply it.
        SeenDeck d{o.transform().position().xy(),
                   {box->size().x * 0.5f * std::fabs(scale.x), box->size().y * 0.5f * std::fabs(scale.y)},
                   o.transform().rotation()};
        // The half width serves as the radius on both axes whatever the tilt: a deck with half
        // width 2 counts until its centre is 2 units past an edge.
        if (inView(d.centre, d.halfSize.x, centre, v.viewHalfSize)) v.decks.push_back(d);
    }
    std::vector<game::PlanetSystem*> systems;
    scene.findObjectsOfType(systems);
    for (const game::PlanetSystem* s : systems) {
        for (const eng::Transform* child : s->transform().children()) {
            const eng::GameObject& o = child->gameObject();
            // Bodies are picked by exact object name among the direct children only, so renaming
            // one or nesting it deeper drops it from the view.
            if (o.name() != "PlanetBody" || !o.activeInHierarchy()) continue;
            // The velocity is left at its default instead of being read from a rigidbody, unlike
            // for asteroids and moons.
            SeenBody b{SeenBody::Kind::Planet, o.transform().position().xy(), {}, worldRadius(o)};
            if (inView(b.position, b.radius, centre, v.viewHalfSize)) v.planets.push_back(b);
        }
    }
}

} // namespace

PilotView lookAt(eng::Scene& scene) {
    PilotView v;
    const auto* run = scene.findObjectOfType<game::GameManager>();
    if (!run) return v;
    v.inRun = true;
    v.runOver = run->isGameOver;
    v.score = run->score;
    // Copied only while the text object is active in the hierarchy; otherwise causeLine stays
    // empty, even if the text still holds an earlier line.
    if (const game::GameOverUIManager* screens = run->gameOverUIManager.get())
        if (const eng::Text* line = screens->cause.get(); line && line->gameObject().activeInHierarchy())
            v.causeLine = line->text;
    lookAtRocket(scene, v);
    lookAtPlatforms(scene, v);
    // Without a live rocket the hazard, deck and planet lists stay empty, while the platform
    // fields above are still filled.
    if (v.rocketAlive) lookAround(scene, v);
    return v;
}

} // namespace pilot
