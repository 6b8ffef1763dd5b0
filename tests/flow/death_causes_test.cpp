// Each way the rocket can die, in the real "Game" scene: the game-over title
// keeps its random line and a cause line under it says what happened; a
// continue then brings the rocket back at rest on a platform, where it stays.
#include "support/GameFixture.h"

#include <algorithm>
#include <string>

#include "flow/GameOverUIManager.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Text.h"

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
    {"runs out of fuel", Death::Fuel, nullptr, "Ran out of fuel and fell too fast"},
};

class DeathCauses : public GameFixture, public ::testing::WithParamInterface<DeathCase> {
protected:
    game::GameOverUIManager& screens() { return *gm().gameOverUIManager; }

    // Kills the rocket the way the case says, far from the platform chain
    // (a touchdown happens on the launch pad).
    void die(const DeathCase& c) {
        const eng::Vec2 away{60, 40};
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
        EXPECT_NE(cause.find(" m/s (safe: below 2.6)"), std::string::npos) << cause;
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
    const eng::Vec2 before = rocketObject->transform().position().xy();
    die(c);

    // What the rewarded ad does when it closes.
    gm().ContinueGame();
    gm().Resume();
    ASSERT_TRUE(rocketAlive());
    const eng::Vec2 putAt = rocketObject->transform().position().xy();
    if (c.death != Death::Touchdown) EXPECT_GT((putAt - before).length(), 1.f) << "put back on a platform";
    EXPECT_EQ(body().velocity().length(), 0.f);
    EXPECT_EQ(body().angularVelocity(), 0.f);

    seconds(4);
    EXPECT_TRUE(rocketAlive()) << c.what;
    EXPECT_FALSE(gm().isGameOver);
    EXPECT_LT((rocketObject->transform().position().xy() - putAt).length(), 0.3f) << "standing where it was put";
    EXPECT_LT(body().velocity().length(), 0.05f);
    EXPECT_NEAR(rocketObject->transform().rotation(), 0, 2.f);
}

INSTANTIATE_TEST_SUITE_P(Deaths, DeathCauses, ::testing::ValuesIn(kDeaths));

} // namespace
