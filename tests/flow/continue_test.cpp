// A continue after each kind of death, in the real "Game" scene: the rocket
// comes back at rest on a platform and stays there, whatever it died of.
#include "support/GameFixture.h"

#include "platform/physics/BoxCollider2D.h"

namespace {

using testing_support::GameFixture;

enum class Death { Hull, Asteroid, Moon, Fuel };

struct DeathCase {
    const char* what;
    Death death;
    const char* obstacle; // what the rocket flies into; none for running dry
};

void PrintTo(const DeathCase& c, std::ostream* os) { *os << c.what; }

const DeathCase kDeaths[] = {
    {"hull hits a platform", Death::Hull, "Platform Wreck"},
    {"hit by an asteroid", Death::Asteroid, "Asteroid Test"},
    {"hits a moon", Death::Moon, "Moon Test"},
    {"runs out of fuel", Death::Fuel, nullptr},
};

class ContinueAfter : public GameFixture, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(ContinueAfter, TheRocketComesBackAtRestAndStaysStanding) {
    const DeathCase& c = GetParam();
    loadGame();
    frames(10);
    // Far from the platform chain, in open space.
    const eng::Vec2 away{60, 40};
    eng::GameObject* obstacle = nullptr;
    if (c.obstacle) {
        obstacle = &scene().createObject(c.obstacle);
        obstacle->transform().setPosition({away.x + 3, away.y, 0});
        obstacle->addComponent<eng::BoxCollider2D>().setSize({1, 6});
        place(away, {12, 0}, -90); // nose first, fast
    } else {
        fuel().current_fuel = 0;
        fuel().RemoveFuelCan(true);
        fuel().isEmpty = true;
        place(away, {0, -3 * player().maxLandSpeed});
    }
    ASSERT_TRUE(runUntil([this] { return !rocketAlive(); }, 5)) << c.what;
    if (obstacle) scene().destroy(*obstacle);

    // What the rewarded ad does when it closes.
    gm().ContinueGame();
    gm().Resume();
    ASSERT_TRUE(rocketAlive());
    const eng::Vec2 putAt = rocketObject->transform().position().xy();
    EXPECT_GT((putAt - away).length(), 10.f) << "put back on a platform";
    EXPECT_EQ(body().velocity().length(), 0.f);
    EXPECT_EQ(body().angularVelocity(), 0.f);

    seconds(4);
    EXPECT_TRUE(rocketAlive()) << c.what;
    EXPECT_FALSE(gm().isGameOver);
    EXPECT_LT((rocketObject->transform().position().xy() - putAt).length(), 0.3f) << "standing where it was put";
    EXPECT_LT(body().velocity().length(), 0.05f);
    EXPECT_NEAR(rocketObject->transform().rotation(), 0, 2.f);
}

INSTANTIATE_TEST_SUITE_P(Deaths, ContinueAfter, ::testing::ValuesIn(kDeaths));

} // namespace
