// A busy frame of the "Game" scene, headless: asteroids at the hard cap, a
// planet system with all five moons, the rocket flying through it (its shield
// up, on an autopilot that hovers it beside the planet, a laser beam always
// drawn from it and the laser shooting whenever it is ready), every component
// of the run. Measured as the simulation alone (Engine::frame) and with the drawing
// into the null backend that headless runs use, against Box2D stepping a copy
// of the same bodies and shapes alone, in one run. Prints the ratios and the
// heap allocations per frame: over all frames, and over the quiet frames in
// which no object was made or destroyed (asteroid spawns and explosions are
// real work that allocates; a frame without them should not).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "RatioReporter.h"
#include "effects/BeamFade.h"
#include "effects/LineParticle.h"
#include "flow/GameManager.h"
#include "hazards/AsteroidManager.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/ConvexHull.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/storage/DataDirectory.h"
#include "powerups/PowerUpImmunity.h"
#include "powerups/PowerUpLaser.h"
#include "powerups/PowerUpManager.h"
#include "rocket/Fuel.h"
#include "rocket/Player.h"
#include "scenes/PowerUpScene.h"
#include "scenes/RegisterScenes.h"
#include "scenes/WorldScene.h"
#include "world/Moon.h"
#include "world/PlanetSystem.h"

namespace {

constexpr float kStep = 1.f / 60.f;
constexpr int kWarmupFrames = 900; // 15 s: the rocket climbs to its hover point, the area fills, the moons settle

// Hovers the shielded rocket at a point that sways from side to side, by
// tilting it and switching the engine as a player would.
class Autopilot : public eng::Component {
public:
    eng::Vec2 hover;
    void start() override {
        player_ = gameObject().getComponent<game::Player>();
        body_ = gameObject().getComponent<eng::Rigidbody2D>();
    }
    void fixedUpdate(float dt) override {
        game::Player* p = player_.get();
        eng::Rigidbody2D* b = body_.get();
        if (!p || !b) return;
        time_ += dt;
        eng::Vec2 at = b->position(), v = b->velocity();
        float targetX = hover.x + 4 * std::sin(time_ * 0.4f);
        float lean = std::clamp((targetX - at.x) * 3 - v.x * 4, -25.f, 25.f);
        transform().setRotation(-lean); // leaning right turns clockwise
        p->fireActive = (hover.y - at.y) * 1.5f - v.y > 0;
        p->Refuel();
    }

private:
    eng::Ref<game::Player> player_;
    eng::Ref<eng::Rigidbody2D> body_;
    float time_ = 0;
};

class GameFrame {
public:
    GameFrame() : dataDir_(makeTempDir()) {
        eng::DataDirectory::set(dataDir_);
        scenes::registerScenes(engine);
        engine.loadSceneNow("Game");
        eng::Scene& scene = engine.scene();
        engine.frame(kStep);

        // The rocket hovers well above the first platforms (a landing would
        // change the run), inside the orbits of a planet system beside it.
        eng::GameObject* rocket = scene.findWithTag("Player");
        eng::Vec2 hover = rocket->transform().position().xy() + eng::Vec2{0, 26};
        auto* shield = rocket->getComponentInChildren<game::PowerUpImmunity>();
        shield->Enable();
        shield->Activate();
        laser_ = rocket->getComponentInChildren<game::PowerUpManager>();
        laser_->laser->AddCharges(1 << 20);
        rocket->addComponent<Autopilot>().hover = hover;
        // A beam that stays (its timers never run out) and follows the rocket.
        eng::GameObject& beam = scene.instantiate(scenes::laserBeamTemplate());
        beam.getComponent<game::BeamFade>()->hold = 1e9f;
        beam.getComponent<game::Laser>()->duration = 1e9f;
        beam_ = beam.getComponent<game::LineParticle>();
        rocket_ = rocket;
        eng::GameObject& system = scene.instantiate(scenes::planetSystemTemplate(), {hover.x + 9, hover.y + 2, 0});
        system.getComponent<game::PlanetSystem>()->SetActiveMoons(5);

        // The moons knock asteroids out all the time: a quick refill keeps the
        // area at the hard cap.
        manager_ = scene.findObjectOfType<game::AsteroidManager>();
        manager_->spawnRate = 0.05f;
        manager_->count_asteroids_max = manager_->asteroid_limit;
        for (int i = 0; i < kWarmupFrames; ++i)
            frame();
    }
    ~GameFrame() {
        engine.scene().clearForLoad();
        eng::DataDirectory::reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
    void frame() {
        eng::Vec3 at = rocket_->transform().position();
        beam_->SetPosition(0, at);
        beam_->SetPosition(1, at + eng::Vec3{6, 4, 0});
        laser_->ActivateLaser(); // a shot whenever the cooldown has passed
        engine.frame(kStep);
    }
    void draw() { engine.scene().system<eng::RenderSystem>().render(backend_); }
    int liveAsteroids() const { return static_cast<int>(manager_->list.size()); }
    int score() { return engine.scene().findObjectOfType<game::GameManager>()->GetScore(); }
    std::size_t componentSlots() { return engine.scene().components().size(); }

    eng::Engine engine;

private:
    static std::string makeTempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "skyhop-bench-XXXXXX").string();
        return ::mkdtemp(pattern.data()) ? pattern : std::string("/tmp");
    }
    std::string dataDir_;
    game::AsteroidManager* manager_ = nullptr;
    game::PowerUpManager* laser_ = nullptr;
    game::LineParticle* beam_ = nullptr;
    eng::GameObject* rocket_ = nullptr;
    eng::NullRenderBackend backend_{{1080, 1920}};
};

// A copy of every body and shape of the scene in a bare Box2D world: same
// types, poses, velocities, damping, masses, shapes, materials and sensors.
// The bodies that code moves in the game move the same way here: the moons
// turn about their planet, the asteroid area follows the rocket, and the
// rocket is held up against gravity as the autopilot holds it.
class Box2dCopy {
public:
    explicit Box2dCopy(eng::Scene& scene) : world(b2Vec2(0, 0)) {
        eng::Vec2 g = scene.system<eng::PhysicsWorld>().gravity();
        world.SetGravity({g.x, g.y});
        std::vector<eng::Rigidbody2D*> rbs;
        scene.findObjectsOfType(rbs);
        for (eng::Rigidbody2D* rb : rbs)
            bodyFor(rb);
        copyShapes<eng::CircleCollider2D>(scene);
        copyShapes<eng::BoxCollider2D>(scene);
        copyShapes<eng::PolygonCollider2D>(scene);
        for (auto& [rb, b] : bodies_)
            fixMass(*rb, *b);
        copyMotions(scene, g);
    }
    void frame() {
        for (const Orbit& o : orbits_) {
            b2Rot turn(o.radiansPerStep);
            b2Vec2 p = o.centre + b2Mul(turn, o.body->GetPosition() - o.centre);
            o.body->SetTransform(p, o.body->GetAngle() + o.radiansPerStep);
        }
        if (rocket_) {
            rocket_->ApplyForceToCenter(hoverForce_, true);
            if (area_) area_->SetTransform(rocket_->GetPosition(), 0);
        }
        world.Step(kStep, 8, 3);
    }
    int bodyCount() const { return world.GetBodyCount(); }

    b2World world;

private:
    b2Body* bodyFor(eng::Rigidbody2D* rb) {
        for (auto& [r, b] : bodies_)
            if (r == rb) return b;
        b2BodyDef def;
        def.type = rb->bodyType() == eng::BodyType::Dynamic     ? b2_dynamicBody
                   : rb->bodyType() == eng::BodyType::Kinematic ? b2_kinematicBody
                                                                : b2_staticBody;
        eng::Vec2 p = rb->position(), v = rb->velocity();
        def.position.Set(p.x, p.y);
        def.angle = rb->rotation() * eng::kDegToRad;
        def.linearVelocity.Set(v.x, v.y);
        def.angularVelocity = rb->angularVelocity() * eng::kDegToRad;
        def.linearDamping = rb->linearDamping();
        def.angularDamping = rb->angularDamping();
        def.gravityScale = rb->gravityScale();
        def.bullet = rb->bullet();
        def.fixedRotation = rb->fixedRotation();
        def.awake = rb->isAwake();
        b2Body* b = world.CreateBody(&def);
        bodies_.emplace_back(rb, b);
        return b;
    }

    template <class C> void copyShapes(eng::Scene& scene) {
        std::vector<C*> colliders;
        scene.findObjectsOfType(colliders);
        for (C* c : colliders) {
            if (!c->hasShape()) continue;
            eng::Rigidbody2D* rb = c->attachedBody();
            const eng::Transform& frame = rb ? rb->transform() : c->transform();
            b2Body* body = rb ? bodyFor(rb) : staticBodyAt(c->transform());
            auto toBody = [&](eng::Vec2 local) {
                eng::Vec2 w = c->transform().transformPoint(local + c->offset());
                return frame.inverseTransformPoint(w);
            };
            b2FixtureDef fd;
            fd.friction = c->friction();
            fd.restitution = c->restitution();
            fd.density = c->density();
            fd.isSensor = c->isTrigger();
            b2CircleShape circle;
            b2PolygonShape polygon;
            if (!shapeOf(*c, toBody, circle, polygon)) continue;
            fd.shape = circle.m_radius > 0 ? static_cast<const b2Shape*>(&circle) : &polygon;
            body->CreateFixture(&fd);
        }
    }

    template <class ToBody>
    static bool shapeOf(const eng::CircleCollider2D& c, ToBody toBody, b2CircleShape& circle, b2PolygonShape&) {
        eng::Vec3 s = c.transform().lossyScale();
        eng::Vec2 centre = toBody({0, 0});
        circle.m_p.Set(centre.x, centre.y);
        circle.m_radius = c.radius() * std::max(std::fabs(s.x), std::fabs(s.y));
        return circle.m_radius > 0;
    }
    template <class ToBody>
    static bool shapeOf(const eng::BoxCollider2D& c, ToBody toBody, b2CircleShape&, b2PolygonShape& polygon) {
        eng::Vec2 h = c.size() * 0.5f;
        std::vector<eng::Vec2> corners;
        for (eng::Vec2 k : {eng::Vec2{-1, -1}, eng::Vec2{1, -1}, eng::Vec2{1, 1}, eng::Vec2{-1, 1}})
            corners.push_back(toBody(eng::Vec2{h.x * k.x, h.y * k.y}.rotated(c.angle())));
        return polygonOf(corners, polygon);
    }
    template <class ToBody>
    static bool shapeOf(const eng::PolygonCollider2D& c, ToBody toBody, b2CircleShape&, b2PolygonShape& polygon) {
        std::vector<eng::Vec2> points;
        for (eng::Vec2 p : c.points())
            points.push_back(toBody(p));
        return polygonOf(points, polygon);
    }
    static bool polygonOf(const std::vector<eng::Vec2>& points, b2PolygonShape& polygon) {
        std::vector<eng::Vec2> hull;
        if (!eng::convexHull(points, 0.005f, hull) || hull.size() > b2_maxPolygonVertices) return false;
        b2Vec2 v[b2_maxPolygonVertices];
        for (std::size_t i = 0; i < hull.size(); ++i)
            v[i].Set(hull[i].x, hull[i].y);
        polygon.Set(v, static_cast<int>(hull.size()));
        return true;
    }

    b2Body* staticBodyAt(const eng::Transform& t) {
        b2BodyDef def;
        def.position.Set(t.position().x, t.position().y);
        def.angle = t.rotation() * eng::kDegToRad;
        return world.CreateBody(&def);
    }

    static void fixMass(const eng::Rigidbody2D& rb, b2Body& b) {
        if (rb.bodyType() != eng::BodyType::Dynamic || rb.autoMass()) return;
        b2MassData md;
        b.GetMassData(&md);
        float mass = rb.mass();
        md.I = md.mass > 0 ? md.I * mass / md.mass : 0;
        md.mass = mass;
        b.SetMassData(&md);
    }

    void copyMotions(eng::Scene& scene, eng::Vec2 gravity) {
        std::vector<game::Moon*> moons;
        scene.findObjectsOfType(moons);
        for (game::Moon* m : moons) {
            auto* rb = m->gameObject().getComponentInParent<eng::Rigidbody2D>();
            if (!rb || !m->planet) continue;
            eng::Vec2 c = m->planet->transform().position().xy();
            float degrees = (m->zAxis.z >= 0 ? m->speed : -m->speed) * kStep;
            orbits_.push_back({bodyFor(rb), b2Vec2(c.x, c.y), degrees * eng::kDegToRad});
        }
        if (eng::GameObject* r = scene.findWithTag("Player"))
            if (auto* rb = r->getComponent<eng::Rigidbody2D>()) {
                rocket_ = bodyFor(rb);
                eng::Vec2 up = gravity * (-rb->mass() * rb->gravityScale());
                hoverForce_.Set(up.x, up.y);
            }
        if (auto* m = scene.findObjectOfType<game::AsteroidManager>())
            if (auto* rb = m->gameObject().getComponent<eng::Rigidbody2D>()) area_ = bodyFor(rb);
    }

    struct Orbit {
        b2Body* body;
        b2Vec2 centre;
        float radiansPerStep;
    };
    std::vector<std::pair<eng::Rigidbody2D*, b2Body*>> bodies_;
    std::vector<Orbit> orbits_;
    b2Body* rocket_ = nullptr;
    b2Body* area_ = nullptr;
    b2Vec2 hoverForce_{0, 0};
};

struct FrameCounts {
    std::uint64_t allocs = 0, quietAllocs = 0, quietFrames = 0;
    int fewestAsteroids = 1 << 30;
};

template <class Step> void measure(benchmark::State& state, GameFrame& game, Step step) {
    FrameCounts n;
    for (auto _ : state) {
        std::uint64_t before = bench::allocations();
        std::size_t slots = game.componentSlots();
        step();
        std::uint64_t made = bench::allocations() - before;
        n.allocs += made;
        if (game.componentSlots() == slots) {
            ++n.quietFrames;
            n.quietAllocs += made;
        }
        n.fewestAsteroids = std::min(n.fewestAsteroids, game.liveAsteroids());
    }
    auto iters = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = static_cast<double>(n.allocs) / iters;
    state.counters["quiet frames"] = static_cast<double>(n.quietFrames) / iters;
    state.counters["allocs/quiet"] =
        n.quietFrames ? static_cast<double>(n.quietAllocs) / static_cast<double>(n.quietFrames) : 0;
    state.counters["asteroids min"] = n.fewestAsteroids; // the cap held throughout when this is the hard cap
    state.counters["score"] = game.score();              // 0: no landing changed the run
    state.counters["components"] = static_cast<double>(game.componentSlots());
}

void BM_GameFrame(benchmark::State& state) {
    GameFrame game;
    measure(state, game, [&] { game.frame(); });
}

void BM_GameFrameAndDraw(benchmark::State& state) {
    GameFrame game;
    measure(state, game, [&] {
        game.frame();
        game.draw();
    });
}

void BM_Box2dStep(benchmark::State& state) {
    GameFrame game;
    Box2dCopy copy(game.engine.scene());
    std::uint64_t before = bench::allocations();
    for (auto _ : state)
        copy.frame();
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(bench::allocations() - before), benchmark::Counter::kAvgIterations);
    state.counters["bodies"] = copy.bodyCount();
}

BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond)->Repetitions(3);
BENCHMARK(BM_GameFrameAndDraw)->Unit(benchmark::kMicrosecond)->Repetitions(3);
BENCHMARK(BM_Box2dStep)->Unit(benchmark::kMicrosecond)->Repetitions(3);

} // namespace

int main(int argc, char** argv) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    eng::Log::setEcho(false);
    eng::AudioDevice::open(false);
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("BM_GameFrame", "BM_Box2dStep", "game frame / Box2D step");
    reporter.printRatio("BM_GameFrameAndDraw", "BM_Box2dStep", "game frame with drawing / Box2D step");
    benchmark::Shutdown();
    eng::AudioDevice::close();
    return 0;
}
