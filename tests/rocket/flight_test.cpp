// The flight model in open space (no gravity, nothing to hit): the direction
// of thrust, the step that runs the tank dry, the out-of-fuel fall timer,
// the landing gear and the stillness test.
#include "support/GameFixture.h"

#include <cmath>
#include <iterator>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/fx/Animator.h"
#include "platform/fx/ParticleSystem.h"
#include "scenes/tuning/RocketTuning.h"

namespace {

using testing_support::GameFixture;

class Flight : public GameFixture {
protected:
    // One frame with thrust requested, as a held touch does every frame; the
    // change of velocity it gave.
    eng::Vec2 thrustStep(bool request = true) {
        eng::Vec2 before = body().velocity();
        player().fireActive = request;
        frames(1);
        return body().velocity() - before;
    }
    // The speed one thrusting step adds: force * dt * dt / mass.
    float kick() { return player().force / 3600.f / body().mass(); }
    eng::ParticleSystem& flame() { return *scene().find("Particle System Fire")->getComponent<eng::ParticleSystem>(); }
    // Frames at a steady speed (the drag of the body is undone each frame).
    void drift(float speed, double secondsLong) {
        for (int i = 0; i < static_cast<int>(secondsLong * 60 + 0.5); ++i) {
            if (!rocketAlive()) return;
            body().setVelocity({speed, 0});
            frames(1);
        }
    }
};

TEST_F(Flight, ThrustPushesAlongTheAngleRecordedAtTheEndOfThePreviousThrustingStep) {
    loadRig();
    const float k = kick();
    struct Step {
        float angleBefore; // the rocket is turned to this while coasting (NaN: left as it is)
        bool thrust;
        eng::Vec2 pushedAlong; // unit direction of the expected change; zero: none
    };
    const Step steps[] = {
        {90, true, {0, 1}},   // the first burst starts straight up (angle 0 before any burst)
        {NAN, true, {-1, 0}}, // then follows the angle recorded at the end of that step
        {NAN, false, {0, 0}}, // coasting
        {180, false, {0, 0}}, // turned while coasting
        {NAN, true, {-1, 0}}, // the new burst still pushes along 90
        {NAN, true, {0, -1}}, // and then along 180
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        const Step& s = steps[i];
        if (!std::isnan(s.angleBefore))
            place(rocketObject->transform().position().xy(), body().velocity(), s.angleBefore);
        eng::Vec2 dv = thrustStep(s.thrust);
        EXPECT_NEAR(dv.x, s.pushedAlong.x * k, 0.02f * k) << "step " << i;
        EXPECT_NEAR(dv.y, s.pushedAlong.y * k, 0.02f * k) << "step " << i;
    }
}

TEST_F(Flight, TheStepThatFindsTheTankEmptyStillThrustsThenThrustStopsWhileTheFlameBurnsOn) {
    loadRig();
    const float k = kick();
    fuel().current_fuel = 0.01f; // less than one step's burn, no cans
    eng::AudioSource& engineSound = *rocketObject->getComponent<eng::AudioSource>();

    EXPECT_NEAR(thrustStep().y, k, 0.02f * k) << "the last burn of the gauge";
    EXPECT_FALSE(fuel().isEmpty);
    EXPECT_NEAR(thrustStep().y, k, 0.02f * k) << "the step whose burn finds the tank empty";
    EXPECT_TRUE(fuel().isEmpty);
    EXPECT_EQ(fuel().current_fuel, 0.f);
    EXPECT_TRUE(engineSound.isPlaying());
    const float fullVolume = engineSound.volume();

    float volume = fullVolume;
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(thrustStep().length(), 0.f, 0.02f * k) << "no thrust from an empty tank, step " << i;
        EXPECT_FALSE(player().fireActive) << "the request is cleared every step";
        EXPECT_TRUE(flame().emission()) << "the flame is left as it was while thrust is held";
        EXPECT_LT(engineSound.volume(), volume) << "the engine sound fades";
        volume = engineSound.volume();
    }
    thrustStep(false); // released
    EXPECT_FALSE(flame().emission());
}

TEST_F(Flight, TimeSpentEmptyAndTooFastAddsUpToTheFallLimitAcrossSlowSpellsAndRefuels) {
    loadRig();
    game::Player& p = player();
    p.setImmune(true); // the shield does not help against this
    const float fast = p.maxLandSpeed * 1.2f, slow = p.maxLandSpeed * 0.5f;
    fuel().isEmpty = true;
    const game::StatisticsManager& st = stats();

    auto& light = *rocketObject->getComponent<eng::Animator>();
    drift(fast, 1);
    EXPECT_FALSE(light.getBool("canLand")) << "the landing-speed light shows too fast";
    drift(slow, 2);
    EXPECT_TRUE(light.getBool("canLand"));
    p.Refuel();
    drift(fast, 1); // not empty: this second does not count
    fuel().isEmpty = true;
    drift(slow, 1);
    drift(fast, 1.9); // 2.9 s in all
    ASSERT_TRUE(rocketAlive());
    EXPECT_EQ(st.total_run_out_of_fuel, 0);

    drift(fast, 0.15);
    EXPECT_FALSE(rocketAlive());
    EXPECT_TRUE(gm().isGameOver);
    EXPECT_TRUE(soundPlaying("Explosion"));
    EXPECT_EQ(st.total_run_out_of_fuel, 1);
    EXPECT_EQ(st.total_deaths_platform + st.total_deaths_moon + st.total_deaths_asteroids, 0);
}

TEST_F(Flight, AnEmptyRocketDriftingBelowTheSafeSpeedNeverExplodes) {
    loadRig();
    fuel().isEmpty = true;
    drift(player().maxLandSpeed * 0.95f, 10);
    EXPECT_TRUE(rocketAlive());
    EXPECT_EQ(stats().total_run_out_of_fuel, 0);
}

TEST_F(Flight, TheGearGoesDownStrictlyInsideTheRadiusOfAnyFieldAndSoundsOnlyWhenItMoves) {
    // Platforms tagged at the start, each with its "Field" at its own origin.
    auto platform = [](eng::Scene& s, const char* name, eng::Vec2 at, bool fieldActive = true) {
        eng::GameObject& root = s.createObject(name);
        root.setTag("Platform");
        root.transform().setPosition({at, 0});
        s.createObject("Field", &root.transform()).setActive(fieldActive);
    };
    const float r = scenes::tuning::rocket.radiusForDeploy;
    loadRig({0, 0}, [&](eng::Scene& s, eng::GameObject&) {
        platform(s, "Platform A", {r, 0});
        platform(s, "Platform B", {-2, 30});
        platform(s, "Platform C", {0, 61}, false);
    });
    game::Player& p = player();
    ASSERT_EQ(p.radiusForDeploy, r);
    auto& legsParam = *rocketObject->getComponent<eng::Animator>();

    struct Stop {
        const char* where;
        eng::Vec2 at;
        bool legs;
        const char* sound; // the one gear sound that plays on arrival; null: none
    };
    const Stop stops[] = {
        {"a field exactly at the radius", {0, 0}, false, "LandingGearUp"},
        {"just inside it", {0.01f, 0}, true, "LandingGearDown"},
        {"still there", {0.01f, 0}, true, nullptr},
        {"near another platform's field", {0, 28}, true, nullptr},
        {"away from every field", {0, 45}, false, "LandingGearUp"},
        {"next to an inactive field", {0, 60}, false, nullptr},
    };
    // The rig's first step has already run with the rocket at the first stop.
    for (size_t i = 0; i < std::size(stops); ++i) {
        const Stop& s = stops[i];
        if (i > 0) {
            silence("LandingGearUp");
            silence("LandingGearDown");
            place(s.at);
            frames(3);
        }
        EXPECT_EQ(p.legs, s.legs) << s.where;
        EXPECT_EQ(legsParam.getBool("Legs"), s.legs) << s.where;
        for (const char* name : {"LandingGearUp", "LandingGearDown"})
            EXPECT_EQ(soundPlaying(name), s.sound && std::string(s.sound) == name) << s.where << ": " << name;
    }
}

TEST_F(Flight, TwoFieldsInReachLowerTheGearOnce) {
    loadRig({0, 0}, [](eng::Scene& s, eng::GameObject&) {
        for (float x : {-2.f, 2.f}) {
            eng::GameObject& root = s.createObject("Platform");
            root.setTag("Platform");
            root.transform().setPosition({x, -1, 0});
            s.createObject("Field", &root.transform());
        }
    });
    EXPECT_TRUE(player().legs);
    EXPECT_FALSE(soundPlaying("LandingGearDown")) << "the gear starts down: nothing changes";
    EXPECT_FALSE(soundPlaying("LandingGearUp"));
    player().ResetLegs(); // as a continue does
    frames(1);
    EXPECT_TRUE(player().legs);
    EXPECT_TRUE(soundPlaying("LandingGearDown"));
    silence("LandingGearDown");
    frames(5);
    EXPECT_FALSE(soundPlaying("LandingGearDown"));
}

TEST_F(Flight, ARemovedPlatformNoLongerLowersTheGear) {
    eng::GameObject* near = nullptr;
    loadRig({0, 0}, [&near](eng::Scene& s, eng::GameObject&) {
        near = &s.createObject("Platform");
        near->setTag("Platform");
        near->transform().setPosition({1, 0, 0});
        s.createObject("Field", &near->transform());
    });
    game::Player& p = player();
    ASSERT_TRUE(p.legs);
    eng::GameObject& stranger = scene().createObject("Platform Elsewhere");
    p.removePlatform(&stranger); // not in the list
    p.removePlatform(nullptr);
    p.addPlatform(nullptr);
    frames(1);
    EXPECT_TRUE(p.legs);
    p.removePlatform(near);
    frames(1);
    EXPECT_FALSE(p.legs);
    EXPECT_TRUE(soundPlaying("LandingGearUp"));
}

TEST_F(Flight, TheCameraAndTheExplosionFollowTheRocketUnlessPaused) {
    loadRig();
    eng::GameObject& camera = *scene().find("Main Camera");
    const float above = player().camera_offset_y;
    place({3, 4});
    frames(1);
    EXPECT_EQ(camera.transform().position(), (eng::Vec3{3, 4 + above, -10}));
    EXPECT_EQ(scene().find("Explosion")->transform().position(), (eng::Vec3{3, 4, 0}));
    EXPECT_EQ(scene().find("Explosion RocketParts")->transform().position(), (eng::Vec3{3, 4, 0}));

    player().Pause();
    place({-2, 1});
    frames(2);
    EXPECT_EQ(camera.transform().position(), (eng::Vec3{3, 4 + above, -10})) << "a paused rocket's step does nothing";
    player().Resume();
    frames(1);
    EXPECT_EQ(camera.transform().position(), (eng::Vec3{-2, 1 + above, -10}));
}

TEST_F(Flight, TheEngineSoundStartsOnTheSecondThrustingStepClimbsThenFadesOut) {
    loadRig();
    game::Player& p = player();
    eng::AudioSource& sound = *rocketObject->getComponent<eng::AudioSource>();
    thrustStep();
    EXPECT_FALSE(sound.isPlaying()) << "the first step only sets the start pitch";
    EXPECT_FLOAT_EQ(sound.pitch(), p.startPitch);
    thrustStep();
    EXPECT_TRUE(sound.isPlaying());
    EXPECT_FLOAT_EQ(sound.volume(), p.maxVolume);
    float pitch = sound.pitch();
    EXPECT_GT(pitch, p.startPitch);
    for (int i = 0; i < 120 && sound.pitch() < p.endPitch; ++i)
        thrustStep();
    pitch = sound.pitch();
    EXPECT_GE(pitch, p.endPitch);
    thrustStep();
    EXPECT_EQ(sound.pitch(), pitch) << "the climb stops at the end pitch";

    // Released: pitch and volume fall until the sound stops.
    thrustStep(false);
    EXPECT_LT(sound.pitch(), pitch);
    EXPECT_LT(sound.volume(), p.maxVolume);
    ASSERT_TRUE(runUntil([&] { return !sound.isPlaying(); }, 2));
    EXPECT_EQ(sound.volume(), 0.f);
    EXPECT_EQ(p.soundTimer, 0.f);

    // A new burst starts over at the start pitch.
    thrustStep();
    EXPECT_FLOAT_EQ(sound.pitch(), p.startPitch);
    EXPECT_FALSE(sound.isPlaying());
}

TEST_F(Flight, IsStillOnlyAtRestWithNoKeyAndNoTouchHeld) {
    loadRig();
    struct Case {
        const char* what;
        bool space, touch;
        eng::Vec2 velocity;
        float spin; // degrees per second, signed
        bool still;
    };
    const Case cases[] = {
        {"at rest", false, false, {0, 0}, 0, true},
        {"at rest, Space held", true, false, {0, 0}, 0, false},
        {"at rest, a finger on the screen", false, true, {0, 0}, 0, false},
        {"creeping", false, false, {0, 0.002f}, 0, false},
        {"turning counter-clockwise", false, false, {0, 0}, 5, false},
        {"turning clockwise (the test is signed)", false, false, {0, 0}, -5, true},
    };
    for (const Case& c : cases) {
        engine->input().injectKey(eng::Key::Space, c.space);
        if (c.touch)
            engine->input().injectTouchDown(3, {500, 900});
        else
            engine->input().injectTouchUp(3, {500, 900});
        frames(1);
        body().setVelocity(c.velocity);
        body().setAngularVelocity(c.spin);
        EXPECT_EQ(player().IsStill(), c.still) << c.what;
    }
}

} // namespace
