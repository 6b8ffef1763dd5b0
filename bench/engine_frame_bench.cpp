// The engine's cost on its own: 300 dynamic bodies, each with a component
// that acts every physics step (a pull toward the middle, so the bodies keep
// jostling) and every frame tick, all inside one trigger zone, stepped as
// headless frames of 1/60 s; against Box2D stepping the same bodies with the
// same pull and nothing else. Prints both, their ratio, and the heap
// allocations per steady-state frame.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "RatioReporter.h"
#include "platform/core/Engine.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

constexpr int kBodies = 300;
constexpr int kColumns = 20;
constexpr float kSpacing = 1.1f;
constexpr float kRadius = 0.35f;
constexpr float kZoneRadius = 40;
constexpr float kPull = 1.5f;      // N per unit of distance from the middle
constexpr int kWarmupFrames = 600; // settle into the jostling steady state
constexpr float kStep = 1.f / 60.f;

eng::Vec2 startPosition(int i) {
    float x = (static_cast<float>(i % kColumns) - kColumns / 2.f) * kSpacing;
    float y = (static_cast<float>(i / kColumns) - kBodies / kColumns / 2.f) * kSpacing;
    return {x, y};
}
eng::Vec2 startVelocity(int i) { return eng::Vec2{1.5f, 0}.rotated(static_cast<float>(i) * 137.5f); }

// What a game component does with its body: push it every step, read it every frame.
class Jostler : public eng::Component {
public:
    double seen = 0;
    void start() override { body_ = gameObject().getComponent<eng::Rigidbody2D>(); }
    void fixedUpdate(float) override {
        if (eng::Rigidbody2D* b = body_.get()) b->addForce(b->position() * -kPull);
    }
    void update(float) override {
        if (eng::Rigidbody2D* b = body_.get()) seen += b->velocity().sqrLength();
    }

private:
    eng::Ref<eng::Rigidbody2D> body_;
};

class EngineScene {
public:
    EngineScene() {
        eng::Scene& s = engine.scene();
        s.system<eng::PhysicsWorld>().setGravity({0, 0});
        s.beginConstruction();
        eng::GameObject& zone = s.createObject("Zone");
        zone.addComponent<eng::Rigidbody2D>().setBodyType(eng::BodyType::Kinematic);
        auto& area = zone.addComponent<eng::CircleCollider2D>();
        area.setRadius(kZoneRadius);
        area.setTrigger(true);
        for (int i = 0; i < kBodies; ++i) {
            eng::GameObject& o = s.createObject("Body");
            o.transform().setPosition({startPosition(i), 0});
            auto& rb = o.addComponent<eng::Rigidbody2D>();
            rb.setVelocity(startVelocity(i));
            o.addComponent<eng::CircleCollider2D>().setRadius(kRadius);
            o.addComponent<Jostler>();
        }
        s.endConstruction();
    }
    void frame() { engine.frame(kStep); }
    eng::Engine engine;
};

// The same world in Box2D: mass 1 per body as the engine sets it, the
// engine's default damping, friction and solver iterations.
class Box2dScene {
public:
    Box2dScene() : world({0, 0}) {
        b2BodyDef zoneDef;
        zoneDef.type = b2_kinematicBody;
        b2Body* zone = world.CreateBody(&zoneDef);
        b2CircleShape area;
        area.m_radius = kZoneRadius;
        b2FixtureDef sensor;
        sensor.shape = &area;
        sensor.isSensor = true;
        zone->CreateFixture(&sensor);

        b2CircleShape circle;
        circle.m_radius = kRadius;
        for (int i = 0; i < kBodies; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            eng::Vec2 p = startPosition(i), v = startVelocity(i);
            def.position.Set(p.x, p.y);
            def.linearVelocity.Set(v.x, v.y);
            def.angularDamping = 0.05f;
            b2Body* b = world.CreateBody(&def);
            b2FixtureDef fd;
            fd.shape = &circle;
            fd.density = 1;
            fd.friction = 0.4f;
            b->CreateFixture(&fd);
            b2MassData md;
            b->GetMassData(&md);
            md.I *= 1 / md.mass;
            md.mass = 1;
            b->SetMassData(&md);
            bodies.push_back(b);
        }
    }
    void frame() {
        for (b2Body* b : bodies)
            b->ApplyForceToCenter(-kPull * b->GetPosition(), true);
        world.Step(kStep, 8, 3);
    }
    b2World world;
    std::vector<b2Body*> bodies;
};

template <class World> void runFrames(benchmark::State& state) {
    auto world = std::make_unique<World>();
    for (int i = 0; i < kWarmupFrames; ++i)
        world->frame();
    std::uint64_t before = bench::allocations();
    for (auto _ : state)
        world->frame();
    double allocs = static_cast<double>(bench::allocations() - before);
    state.counters["allocs/frame"] = benchmark::Counter(allocs, benchmark::Counter::kAvgIterations);
}

void BM_EngineFrame(benchmark::State& state) { runFrames<EngineScene>(state); }
void BM_Box2dStep(benchmark::State& state) { runFrames<Box2dScene>(state); }

BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond)->Repetitions(3);
BENCHMARK(BM_Box2dStep)->Unit(benchmark::kMicrosecond)->Repetitions(3);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("BM_EngineFrame", "BM_Box2dStep", "engine frame / Box2D step");
    benchmark::Shutdown();
    return 0;
}
