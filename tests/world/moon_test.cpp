// Moons: the 2-second warm-up at warm-up speed and trail, the normal orbit
// with its trail blend, the R key restart, how many moons a planet system
// switches on, and asteroids bursting on a moon.
#include <gtest/gtest.h>

#include <cmath>

#include "../persistence/ScratchDirectory.h"
#include "hazards/AsteroidExplosion.h"
#include "hazards/AsteroidManager.h"
#include "platform/core/Engine.h"
#include "platform/fx/TrailRenderer.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/storage/DataDirectory.h"
#include "scenes/HazardScene.h"
#include "world/Moon.h"
#include "world/PlanetSystem.h"

namespace {

// The centre lies off the world origin, so a moon that circled (0, 0) instead of its parent would
// fail the angle and radius checks.
constexpr eng::Vec2 kCentre{10, 5};
constexpr float kOrbit = 6;

// The moon pointers stay null until makeMoon runs, so each test calls it before step, angle or
// radius. The planet reference is initialised from the engine's scene, so engine has to stay
// declared above it.
struct MoonScene : ::testing::Test {
    eng::Engine engine;
    eng::GameObject& planet = engine.scene().createObject("Planet System");
    eng::GameObject* moonObject = nullptr;
    game::Moon* moon = nullptr;
    eng::TrailRenderer* trail = nullptr;

    MoonScene() {
        engine.scene().system<eng::PhysicsWorld>().setGravity({0, 0});
        planet.setTag("Planet");
        planet.transform().setPosition({kCentre, 0});
    }
    void makeMoon(float lerpDuration) {
        eng::Scene& s = engine.scene();
        s.beginConstruction();
        moonObject = &s.createObject("Moon 1", &planet.transform());
        // Starting on the positive x side puts the moon at angle 0, which lets the first test
        // compare angle() directly with steps times degrees per step.
        moonObject->transform().setPosition({kCentre.x + kOrbit, kCentre.y, 0});
        moonObject->addComponent<eng::Rigidbody2D>().setBodyType(eng::BodyType::Kinematic);
        moonObject->addComponent<eng::CircleCollider2D>().setRadius(0.6f);
        trail = &moonObject->addComponent<eng::TrailRenderer>();
        // Only the renderer's time is set here. The moon's own trail_time is left alone, and the
        // first test expects it to have become this 1.0.
        trail->time = 1.0f;
        moon = &moonObject->addComponent<game::Moon>();
        moon->speed = 30;         // half a degree per step
        moon->speed_warmup = 180; // three degrees per step
        moon->trail_time_warmup = 0.2f;
        moon->lerp_duration = lerpDuration;
        s.endConstruction();
    }
    // In degrees from -180 to 180, so it jumps once per turn: a move from 179 to -178 reads as
    // -357, and wrap turns that into 3.
    float angle() const {
        eng::Vec2 d = moonObject->transform().position().xy() - kCentre;
        return std::atan2(d.y, d.x) * eng::kRadToDeg;
    }
    float radius() const { return (moonObject->transform().position().xy() - kCentre).length(); }
    void step() { engine.frame(1.0 / 60.0); }
};

// The number of steps whose single-precision sum first reaches two seconds.
int warmupSteps() {
    // Adding in float, step by step, keeps the rounding that dividing 2 by the step would hide;
    // the count can therefore differ by one from the exact quotient.
    float sum = 0;
    int n = 0;
    while (sum < 2.f) {
        sum += eng::Time::fixedDeltaTime();
        ++n;
    }
    return n;
}

// remainder takes off the nearest whole turn, giving -180 to 180: 359.9 becomes -0.1, so a near
// match passes on either side of a full turn.
float wrap(float degrees) { return std::remainder(degrees, 360.f); }

} // namespace

TEST_F(MoonScene, WarmsUpForTwoSecondsThenOrbitsAtItsSpeedWhileTheTrailBlends) {
    makeMoon(1.0f);
    EXPECT_EQ(moon->trail_time, 1.0f); // the renderer's configured trail
    const int n = warmupSteps();
    // Stops one step short, so that both sides of the boundary are checked.
    for (int i = 0; i < n - 1; ++i)
        step();
    EXPECT_TRUE(moon->warmup);
    EXPECT_FLOAT_EQ(trail->time, 0.2f);
    step(); // the step at which the sum reaches 2 s still turns at warm-up speed
    EXPECT_FALSE(moon->warmup);
    // Had the last step used the normal speed, the moon would be 2.5 degrees behind, far outside
    // the tolerance.
    EXPECT_NEAR(wrap(angle() - 3.f * static_cast<float>(n)), 0, 0.05f);

    float before = angle();
    for (int i = 0; i < 30; ++i)
        step(); // half the blend
    EXPECT_NEAR(wrap(angle() - before - 15.f), 0, 0.05f);
    // The blend is linear over one second: 30 of 60 steps give 0.6. One step changes the trail by
    // about 0.013, so being a step out would fail.
    EXPECT_NEAR(trail->time, 0.2f + 0.5f * 0.8f, 0.01f);
    for (int i = 0; i < 60; ++i)
        step();
    EXPECT_FLOAT_EQ(trail->time, 1.0f);
    EXPECT_NEAR(radius(), kOrbit, 1e-3f);
    EXPECT_NEAR(wrap(moonObject->transform().rotation() - angle()), 0, 0.05f); // it turns with its orbit
}

TEST_F(MoonScene, WithNoBlendTimeTheTrailKeepsItsWarmUpLength) {
    makeMoon(0);
    // Two seconds beyond the warm-up, a trail that blended at all would have left 0.2.
    for (int i = 0; i < warmupSteps() + 120; ++i)
        step();
    EXPECT_FALSE(moon->warmup);
    EXPECT_FLOAT_EQ(trail->time, 0.2f);
}

TEST_F(MoonScene, TheRKeyRestartsTheWarmUp) {
    makeMoon(1.0f);
    // Ends halfway through the blend, so the restart has both a running lerp_timer and a
    // lengthened trail to undo.
    for (int i = 0; i < warmupSteps() + 30; ++i)
        step();
    ASSERT_FALSE(moon->warmup);
    engine.input().injectKey(eng::Key::R, true);
    step();
    engine.input().injectKey(eng::Key::R, false);
    EXPECT_TRUE(moon->warmup);
    EXPECT_EQ(moon->lerp_timer, 0);
    float before = angle();
    step();
    EXPECT_NEAR(wrap(angle() - before - 3.f), 0, 0.05f);
    EXPECT_FLOAT_EQ(trail->time, 0.2f);
}

TEST_F(MoonScene, AnAsteroidThatHitsAMoonBursts) {
    testing_support::ScratchDirectory dir;
    eng::DataDirectory::set(dir.path());
    makeMoon(1.0f);
    eng::Scene& s = engine.scene();
    s.createObject("AsteroidGroup");
    auto& manager = s.createObject("AsteroidManager").addComponent<game::AsteroidManager>();
    manager.disabled = true;
    // Twenty units below the centre is well outside the orbit, so the moon cannot touch the rock
    // while its grace runs out.
    eng::GameObject& rock = s.instantiate(scenes::asteroidTemplate(2), {kCentre.x, kCentre.y - 20, 0}, 0);
    for (int i = 0; i < 12; ++i)
        step(); // past its spawn grace
    // Parked on the orbit a little ahead of the moon, which sweeps into it.
    rock.transform().setPosition({kCentre + eng::Vec2{kOrbit, 0}.rotated(angle() + 40), 0});
    rock.getComponent<eng::Rigidbody2D>()->setVelocity({0, 0});
    manager.list.emplace_back(&rock);
    // The moon is still warming up at three degrees per step, so it covers the 40 degrees to the
    // rock in about 14 steps; 30 leave room to spare.
    for (int i = 0; i < 30; ++i)
        step();
    EXPECT_TRUE(manager.list.empty());
    std::vector<game::AsteroidExplosion*> blasts;
    s.findObjectsOfType(blasts);
    EXPECT_EQ(blasts.size(), 1u);
    // The engine belongs to the fixture and outlives dir, so the scene is emptied and the data
    // directory reset before dir goes out of scope.
    s.clearForLoad();
    eng::DataDirectory::reset();
}

TEST(PlanetSystem, SwitchesOnTheFirstMoonsUpToAllFive) {
    eng::Engine engine;
    eng::GameObject& root = engine.scene().createObject("Planet System");
    auto& system = root.addComponent<game::PlanetSystem>();
    eng::Ref<eng::GameObject>* slots[] = {&system.moon1, &system.moon2, &system.moon3, &system.moon4, &system.moon5};
    for (int i = 0; i < 5; ++i)
        *slots[i] = &engine.scene().createObject("Moon", &root.transform());
    // Counts 6 and 9 must behave like 5, and the closing 2 checks that moons already on are
    // switched off again.
    for (int count : {0, 1, 2, 3, 4, 5, 6, 9, 2}) {
        SCOPED_TRACE("count " + std::to_string(count));
        system.SetActiveMoons(count);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ((*slots[i])->activeSelf(), i < count) << "moon " << i + 1;
    }
}
