// The frame pacer on the real scenes, on a scripted wall clock: each frame's
// work moves the clock on, the pacer's sleeps move it by what they asked
// for, and every clock reading costs a microsecond, so a spin ends.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "effects/FrameRateManager.h"
#include "support/GameFixture.h"

namespace {

class ScriptedClock : public eng::RealClock {
public:
    double t = 5.0; // the application started a while ago
    std::vector<int> sleeps;
    double now() override { return t += 1e-6; }
    void sleepMs(int ms) override {
        sleeps.push_back(ms);
        t += ms / 1000.0;
    }
};

class FrameRateManagerTest : public testing_support::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine->setRealClock(&clock);
    }
    void TearDown() override {
        engine->setRealClock(nullptr);
        GameFixture::TearDown();
    }
    // One frame whose work takes `work` seconds, drawn, paced; the clock when it is shown.
    double pacedFrame(double work) {
        clock.t += work;
        engine->frame(kFrame);
        engine->frameDrawn();
        return clock.t;
    }
    game::FrameRateManager* pacer() { return engine->scene().findObjectOfType<game::FrameRateManager>(); }

    ScriptedClock clock;
};

constexpr double kPeriod = 1.0 / 60.0;

TEST_F(FrameRateManagerTest, BothScenesHoldSixtyFramesASecondWithTheEngineCapAndVSyncOff) {
    for (const char* scene : {"Menu", "Game"}) {
        SCOPED_TRACE(scene);
        engine->time().vSync = true;
        engine->time().targetFrameRate = 60;
        engine->loadSceneNow(scene);
        game::FrameRateManager* p = pacer();
        ASSERT_NE(p, nullptr);
        EXPECT_FALSE(engine->time().vSync);
        EXPECT_EQ(engine->time().targetFrameRate, 9999);
        EXPECT_FLOAT_EQ(p->TargetFrameRate, 60);
        double start = p->currentFrameTime;
        EXPECT_NEAR(start, clock.t, 1e-5);
        for (int k = 1; k <= 5; ++k)
            EXPECT_NEAR(pacedFrame(0.004), start + k * kPeriod, 2e-6) << "frame " << k;
    }
}

// The due time moves on by 1/60 s whatever the frame's work; the sleep is
// the time left less 10 ms, in whole milliseconds, and the spin does the rest.
TEST_F(FrameRateManagerTest, FramesAreShownOnTheScheduleWhateverTheirWork) {
    struct Case {
        double work;
        int sleepMs; // trunc((1/60 - work - 0.01) * 1000), none at or below 0
    } cases[] = {{0.001, 5}, {0.004, 2}, {0.0062, 0}, {0.009, -1}, {0.016, -1}};
    engine->loadSceneNow("Game");
    double start = pacer()->currentFrameTime;
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.work);
        clock.sleeps.clear();
        double shown = pacedFrame(c.work);
        ++k;
        EXPECT_NEAR(shown, start + k * kPeriod, 2e-6);
        EXPECT_NEAR(pacer()->currentFrameTime, start + k * kPeriod, 1e-9);
        if (c.sleepMs < 0)
            EXPECT_TRUE(clock.sleeps.empty());
        else
            EXPECT_EQ(clock.sleeps, std::vector<int>{c.sleepMs});
    }
}

TEST_F(FrameRateManagerTest, AfterAHundredMillisecondFrameTheNextFramesRunWithoutWaitUntilCaughtUp) {
    engine->loadSceneNow("Game");
    double start = pacer()->currentFrameTime;
    pacedFrame(0.100);
    EXPECT_NEAR(clock.t - pacer()->currentFrameTime, 0.100 - kPeriod, 1e-5); // about 83 ms behind
    // Frames of 8 ms catch up 8.67 ms each: nine of them still find the schedule behind.
    clock.sleeps.clear();
    for (int i = 0; i < 9; ++i) {
        double before = clock.t;
        double shown = pacedFrame(0.008);
        EXPECT_NEAR(shown - before, 0.008, 1e-5) << "frame " << i << " waited";
    }
    EXPECT_TRUE(clock.sleeps.empty());
    // Then the pacing resumes on the original schedule.
    double shown = pacedFrame(0.008);
    EXPECT_NEAR(shown, start + 11 * kPeriod, 2e-6);
    EXPECT_NEAR(pacedFrame(0.008), start + 12 * kPeriod, 2e-6);
}

TEST_F(FrameRateManagerTest, ARunThatDrawsNothingIsNeverPaced) {
    engine->loadSceneNow("Game");
    double before = clock.t;
    frames(30);
    EXPECT_TRUE(clock.sleeps.empty());
    EXPECT_NEAR(clock.t, before, 1e-4); // nothing read the clock in a loop
}

TEST_F(FrameRateManagerTest, ABadTargetRateFallsBackToSixty) {
    engine->loadSceneNow("Menu");
    pacer()->TargetFrameRate = 0;
    double start = pacer()->currentFrameTime;
    EXPECT_NEAR(pacedFrame(0.004), start + kPeriod, 2e-6);
    EXPECT_FLOAT_EQ(pacer()->TargetFrameRate, 60);
}

} // namespace
