// Each way the rocket can die, in the real "Game" scene: the game-over title
// keeps its random line and a cause line under it says what happened; the
// continue's video then brings the rocket back at rest on a platform, where
// it stays.
#include "support/GameFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "flow/GameOverUIManager.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Text.h"
#include "world/Platform.h"
#include "world/PlatformManager.h"

namespace {

using testing_support::GameFixture;

enum class Death { Obstacle, Touchdown, Fuel };

struct DeathCase {
    const char* what;
    Death death;
    const char* obstacle; // what the nose flies into, for Death::Obstacle
    const char* cause;    // the cause line, or its start for a touchdown
};

void PrintTo(const DeathCase& c, std::ostream* os) { *os << c.what; }

const DeathCase kDeaths[] = {
    {"hull hits a platform", Death::Obstacle, "Platform Wreck", "The hull hit a platform: land on the legs"},
    {"hull hits a planet", Death::Obstacle, "Planet 2", "The hull hit a planet"},
    {"hit by an asteroid", Death::Obstacle, "Asteroid Test", "Hit by an asteroid"},
    {"hits a moon", Death::Obstacle, "Moon Test", "Hit a moon"},
    {"touches down too fast", Death::Touchdown, nullptr, "Touched down too fast: "},
    {"runs out of fuel", Death::Fuel, nullptr, "Out of fuel, moving too fast"},
};

class DeathCauses : public GameFixture, public ::testing::WithParamInterface<DeathCase> {
protected:
    game::GameOverUIManager& screens() { return *gm().gameOverUIManager; }

    // Kills the rocket the way the case says, far from the platform chain
    // (a touchdown happens on the launch pad).
    void die(const DeathCase& c) {
        const eng::Vec2 away{60, 40}; // far from the platform chain
        eng::GameObject* obstacle = nullptr;
        switch (c.death) {
        case Death::Obstacle:
            obstacle = &scene().createObject(c.obstacle);
            obstacle->transform().setPosition({away.x + 3, away.y, 0});
            obstacle->addComponent<eng::BoxCollider2D>().setSize({1, 6});
            place(away, {12, 0}, -90); // nose first, fast
            break;
        case Death::Touchdown:
            crashRocket();
            return;
        case Death::Fuel:
            fuel().current_fuel = 0;
            fuel().RemoveFuelCan(true);
            fuel().isEmpty = true;
            place(away, {0, -3 * player().maxLandSpeed});
            break;
        }
        ASSERT_TRUE(runUntil([this] { return !rocketAlive(); }, 5)) << c.what;
        if (obstacle) scene().destroy(*obstacle);
    }
};

TEST_P(DeathCauses, TheGameOverSaysWhyUnderItsTitle) {
    const DeathCase& c = GetParam();
    loadGame();
    frames(10);
    die(c);
    frames(1);
    ASSERT_TRUE(screens().gameovertext->activeSelf());
    const auto& lines = gm().GetTextLibrary()->gameover;
    EXPECT_NE(std::find(lines.begin(), lines.end(), screens().title->text), lines.end()) << "the title keeps its line";
    const std::string cause = scene().find("Game Over Cause")->getComponent<eng::Text>()->text;
    if (c.death == Death::Touchdown) {
        ASSERT_EQ(cause.rfind(c.cause, 0), 0u) << cause;
        char safe[48]; // each number stays with its unit when the line wraps: a no-break space
        std::snprintf(safe, sizeof safe, "\u00a0m/s (safe: below %.1f\u00a0m/s)", player().maxLandSpeed);
        EXPECT_NE(cause.find(safe), std::string::npos) << cause;
        const float shown = std::stof(cause.substr(std::string(c.cause).size()));
        EXPECT_GE(shown, player().maxLandSpeed) << "a fatal speed never reads as a safe one";
        EXPECT_NEAR(shown, player().testedSpeed, 0.1f);
    } else {
        EXPECT_EQ(cause, c.cause);
    }
    seconds(3.1);
    EXPECT_FALSE(screens().gameovertext->activeSelf()) << "the cause goes with the title";
    EXPECT_TRUE(screens().panel_tap_to_continue->activeSelf());
}

TEST_P(DeathCauses, AContinueComesBackAtRestAndStaysStanding) {
    const DeathCase& c = GetParam();
    loadGame();
    frames(10);
    // A run that scored is offered the continue: land on the first platform.
    game::PlatformManager& generator = the<game::PlatformManager>();
    game::Platform* first = game::platformOfRoot(*generator.platforms.front());
    generator.RespawnRocketOnNextPlatform();
    ASSERT_TRUE(runUntil([first] { return first->complete; }, 5)) << "the first landing";
    die(c);

    // The player's way back: through the title, the video, its close.
    seconds(3.1);
    tap(*screens().panel_tap_to_continue);
    frames(1);
    ASSERT_TRUE(scene().find("Watch Ad Button")) << "no continue offered";
    tap(*scene().find("Watch Ad Button"));
    ASSERT_TRUE(runUntil([this] { return scene().find("House Ad Close") != nullptr; }, 3)) << "no video";
    tap(*scene().find("House Ad Close"));
    frames(2);
    ASSERT_TRUE(rocketAlive());
    const eng::Vec2 putAt = rocketObject->transform().position().xy();
    EXPECT_LT((putAt - first->transform().position().xy()).length(), 2.f) << "back on the platform landed on";
    // A step or two of resting contact has run since it was put down.
    EXPECT_LT(body().velocity().length(), 1e-3f) << "none of the crash's motion is left";
    EXPECT_LT(std::abs(body().angularVelocity()), 1e-3f);

    seconds(4);
    EXPECT_TRUE(rocketAlive()) << c.what;
    EXPECT_FALSE(gm().isGameOver);
    EXPECT_LT((rocketObject->transform().position().xy() - putAt).length(), 0.3f) << "standing where it was put";
    EXPECT_LT(body().velocity().length(), 0.05f);
    EXPECT_NEAR(rocketObject->transform().rotation(), 0, 2.f);
}

INSTANTIATE_TEST_SUITE_P(Deaths, DeathCauses, ::testing::ValuesIn(kDeaths));

} // namespace
