// The autopilot playing the real Game scene through the input layer.
#include <gtest/gtest.h>

#include "autopilot/Autopilot.h"
#include "flow/GameManager.h"
#include "support/GameFixture.h"

namespace {

// Flies the loaded Game scene with a pilot that acts before every engine frame, then checks the
// pilot's log against the scene's GameManager. playUntil alternates pilot and engine and tests its
// condition after each frame, so a test reads the log as that frame left it. The scene must be
// loaded before run() is called, since it dereferences what the search finds.
class AutopilotGame : public testing_support::GameFixture {
protected:
    // Plays frames with the pilot at the controls until `done` or the limit.
    bool playUntil(pilot::Autopilot& pilot, const std::function<bool()>& done, double limit) {
        // The limit is in seconds at 60 frames each: 40 allows 2400 frames.
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            pilot.beforeFrame(*engine, kFrame);
            engine->frame(kFrame);
            if (done()) return true;
        }
        return false;
    }
    game::GameManager& run() { return *scene().findObjectOfType<game::GameManager>(); }
};

TEST_F(AutopilotGame, AnExpertLandsTheFirstPlatform) {
    loadGame();
    pilot::Autopilot pilot(*pilot::skillNamed("expert"), 1, 0);
    // front() needs at least one attempt, so empty() is tested first.
    ASSERT_TRUE(playUntil(
        pilot, [&] { return !pilot.log().attempts().empty() && pilot.log().attempts().front().landed; }, 40))
        << "no landing in 40 s";
    EXPECT_EQ(run().score, 1);
    const pilot::PlatformAttempt& first = pilot.log().attempts().front();
    EXPECT_TRUE(first.landed);
    EXPECT_EQ(first.tier, 1);
    EXPECT_GT(first.distance, 3.0f);
    EXPECT_GT(first.fuelUsed, 0.0f);
}

TEST_F(AutopilotGame, AfterACrashItGoesThroughTheScreensAndPlaysAgain) {
    loadGame();
    pilot::Autopilot pilot(*pilot::skillNamed("expert"), 1, 0);
    pilot.beforeFrame(*engine, kFrame); // it sees the run begin
    crashRocket();
    // The run seen before the crash counts as the first, so 2 means a new one has begun.
    ASSERT_TRUE(playUntil(
        pilot, [&] { return pilot.log().runsStarted() == 2; }, 20))
        << "the pilot did not get from the game-over screens to a new run";
    ASSERT_EQ(pilot.log().deaths().size(), 1u);
    EXPECT_FALSE(pilot.log().deaths().front().cause.empty());
    EXPECT_FALSE(run().isGameOver);
}

} // namespace
