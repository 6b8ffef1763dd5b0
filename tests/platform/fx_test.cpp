// Particle effects, trails and animation controllers on a real engine,
// drawn through the render system into the counting null backend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/fx/Animator.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/fx/TrailRenderer.h"
#include "platform/render/Camera.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "support/Frames.h"

using namespace eng;

namespace {

// gtest builds a new fixture for each test, so engine, scene and backend start fresh each time.
// The time scale is set through static calls on Time instead, so a test that sets it to 0 has to
// put it back to 1 before it can expect motion again.
class FxTest : public ::testing::Test {
protected:
    Engine engine;
    NullRenderBackend backend;

    void SetUp() override { engine.scene().createObject("Main Camera").addComponent<Camera>(); }
    void frames(int n) { test_frames::run(engine, n); }
    // Renders the scene as it stands, without advancing a frame, and reads the counter. The tests
    // expect 0 here after an earlier positive count, so they rely on the figure being that of the
    // latest render, not a running total.
    std::int64_t trianglesDrawn() {
        engine.scene().system<RenderSystem>().render(backend);
        return backend.frameStats().triangles;
    }
    // 60 particles a second living 0.5 s settle at about 30 alive. playOnAwake is left at its
    // default, which the tests rely on to start the flame without play().
    ParticleSystem& flame() {
        auto& fire = engine.scene().createObject("Particle System Fire").addComponent<ParticleSystem>();
        fire.rateOverTime = 60;
        fire.startLifetime = 0.5f;
        return fire;
    }
};

TEST_F(FxTest, EmissionSwitchesOffAndOnWhilePlaying) {
    ParticleSystem& fire = flame();
    frames(20);
    EXPECT_TRUE(fire.isEmitting()) << "plays on creation";
    EXPECT_GT(fire.particleCount(), 0);
    EXPECT_GT(trianglesDrawn(), 0);
    fire.setEmission(false);
    // At 1/60 s a frame, 31 frames are 0.517 s, just past the 0.5 s lifetime, so even a particle
    // born in the last frame before the switch-off has expired.
    frames(31);
    EXPECT_EQ(fire.particleCount(), 0) << "live particles ran out their lifetime";
    EXPECT_TRUE(fire.isPlaying());
    EXPECT_EQ(trianglesDrawn(), 0);
    fire.setEmission(true);
    frames(5);
    EXPECT_GT(fire.particleCount(), 0);
}

TEST_F(FxTest, StopLetsParticlesFinishAndClearRemovesThemAtOnce) {
    ParticleSystem& fire = flame();
    frames(20);
    fire.stop();
    const int alive = fire.particleCount();
    frames(1);
    EXPECT_FALSE(fire.isEmitting());
    EXPECT_GT(fire.particleCount(), 0);
    EXPECT_LE(fire.particleCount(), alive);
    frames(30);
    EXPECT_EQ(fire.particleCount(), 0);
    EXPECT_FALSE(fire.isPlaying());

    fire.play();
    frames(10);
    ASSERT_GT(fire.particleCount(), 0);
    fire.clear();
    EXPECT_EQ(fire.particleCount(), 0);
    EXPECT_EQ(trianglesDrawn(), 0);
}

TEST_F(FxTest, ExplosionBurstsOncePerPlayAndFreezesInAPause) {
    auto& explosion = engine.scene().createObject("Explosion").addComponent<ParticleSystem>();
    explosion.playOnAwake = false;
    explosion.looping = false;
    explosion.rateOverTime = 0;
    // With the rate at 0 the burst is the sole source, so the count can be checked for exactly 40.
    explosion.bursts = {{0, 40}};
    explosion.startLifetime = 1.f;
    explosion.coneAngle = 180;
    frames(5);
    EXPECT_EQ(explosion.particleCount(), 0);
    explosion.play();
    frames(1);
    EXPECT_EQ(explosion.particleCount(), 40);
    const Vec2 before = explosion.particles()[0].position;
    Time::setTimeScale(0);
    // Two seconds of frames, twice the lifetime, so any ageing during the pause would empty the
    // effect.
    frames(120);
    EXPECT_EQ(explosion.particleCount(), 40) << "paused particles neither age nor move";
    EXPECT_EQ(explosion.particles()[0].position, before);
    Time::setTimeScale(1);
    frames(61);
    EXPECT_EQ(explosion.particleCount(), 0);
    EXPECT_FALSE(explosion.isPlaying());
    explosion.play();
    frames(1);
    EXPECT_EQ(explosion.particleCount(), 40) << "a finished effect plays again";
}

TEST_F(FxTest, PoolNeverExceedsMaxParticles) {
    ParticleSystem& fire = flame();
    fire.maxParticles = 50;
    // About 167 births a frame plus the burst of 500 press on a limit of 50, so the cap is tested
    // from the first frame on.
    fire.rateOverTime = 10000;
    fire.bursts = {{0, 500}};
    for (int i = 0; i < 30; ++i) {
        frames(1);
        ASSERT_LE(fire.particleCount(), 50);
    }
    EXPECT_EQ(fire.particleCount(), 50);
    // emit() and emitAt() are called directly, outside the rate and the bursts; with the pool full
    // they must add nothing.
    fire.emit(10);
    fire.emitAt({0, 0}, {}, 1, {}, 1);
    EXPECT_EQ(fire.particleCount(), 50);
}

TEST_F(FxTest, PlacedParticlesStayExactlyWhereTheyAreHanded) {
    auto& beam = engine.scene().createObject("LineParticle").addComponent<ParticleSystem>();
    beam.playOnAwake = false;
    beam.simulationSpace = SimulationSpace::Local;
    beam.shape = ParticleShape::Circle;
    std::vector<Particle> line(10);
    for (int i = 0; i < 10; ++i) {
        line[i].position = {float(i), 0};
        line[i].size = 0.25f;
        line[i].color = {1, 0, 0, 1};
    }
    beam.setParticles(line);
    frames(1);
    ASSERT_EQ(beam.particleCount(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(beam.particles()[i].position, Vec2(float(i), 0));
    EXPECT_GT(trianglesDrawn(), 0);

    beam.clear();
    beam.emitAt({3, 4}, {1, 0}, 0.5f, {0, 1, 0, 1}, 2.f);
    ASSERT_EQ(beam.particleCount(), 1);
    const Particle& p = beam.particles()[0];
    EXPECT_EQ(p.position, Vec2(3, 4));
    EXPECT_EQ(p.size, 0.5f);
    EXPECT_EQ(p.color, Color(0, 1, 0, 1));
    // 30 frames are half a second of the 2 s lifetime: x goes from 3 to 3 + 1 * 0.5 = 3.5.
    frames(30);
    EXPECT_NEAR(beam.particles()[0].position.x, 3.5f, 1e-4f) << "no gravity: it flies straight at its speed";
    EXPECT_FLOAT_EQ(beam.particles()[0].position.y, 4);
}

TEST_F(FxTest, TrailFollowsItsObjectAndFadesOutWhenItStops) {
    GameObject& moon = engine.scene().createObject("Moon");
    auto& trail = moon.addComponent<TrailRenderer>();
    trail.time = 0.5f;
    trail.minVertexDistance = 0.25f;
    for (int i = 0; i < 30; ++i) {
        moon.transform().setPosition({0.1f * float(i), 0, 0});
        frames(1);
    }
    EXPECT_GE(trail.pointCount(), 8);
    // The object ends at 0.1 * 29 = 2.9. The newest point may lag by up to minVertexDistance,
    // hence a tolerance just above 0.25.
    EXPECT_NEAR(trail.point(0).x, 2.9f, 0.26f);
    EXPECT_GT(trianglesDrawn(), 0);
    // 40 frames are 0.67 s, past the 0.5 s trail time. One point may remain at the object, and a
    // single point makes no triangles.
    frames(40);
    EXPECT_LE(trail.pointCount(), 1) << "points older than the trail time are gone";
    EXPECT_EQ(trianglesDrawn(), 0);

    trail.emitting = false;
    moon.transform().setPosition({-5, 0, 0});
    frames(5);
    EXPECT_EQ(trianglesDrawn(), 0) << "not emitting: nothing new is recorded";
    trail.emitting = true;
    frames(1);
    trail.clear();
    EXPECT_EQ(trail.pointCount(), 0);
}

TEST_F(FxTest, AnimatorBoolsNotifyOnlyOnChange) {
    auto& animator = engine.scene().createObject("Rocket").addComponent<Animator>();
    std::vector<std::string> heard;
    auto id = animator.addListener([&](const std::string& name, bool on) { heard.push_back(name + (on ? "+" : "-")); });
    EXPECT_FALSE(animator.getBool("Legs")) << "an unknown parameter reads false";
    animator.setBool("Legs", true);
    animator.setBool("Legs", true);
    // The parameter is unknown until now and already reads false, so this creates it without a
    // change to report.
    animator.setBool("canLand", false);
    animator.setBool("Legs", false);
    EXPECT_FALSE(animator.getBool("Legs"));
    EXPECT_TRUE(animator.hasParameter("canLand"));
    animator.removeListener(id);
    animator.setBool("canLand", true);
    EXPECT_TRUE(animator.getBool("canLand"));
    EXPECT_EQ(heard, (std::vector<std::string>{"Legs+", "Legs-"}));
}

} // namespace
