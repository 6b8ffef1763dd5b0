// What a contact does to the rocket: the feet survive a touchdown below the
// safe landing speed (strictly), the hull never survives, other parts never
// destroy; a destroyed rocket explodes, ends the run, switches off and the
// death is counted by what it hit.
#include "support/GameFixture.h"

#include <cctype>

#include "platform/fx/ParticleSystem.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/TextRenderer.h"

namespace {

using testing_support::GameFixture;

// The rocket template's collider extents, measured from the rocket's origin.
constexpr float kFeetBottom = -0.70f;
constexpr float kHullRight = 0.28f;
constexpr float kGap = 0.03f; // just outside Box2D's contact skin of 0.02

enum class Part { Feet, Hull, Antenna };

struct ContactCase {
    const char* what;
    Part part;
    const char* other; // name of the object the rocket runs into
    float speed;       // in units of maxLandSpeed
    bool immune;
    bool destroyed;
    int platform, moon, asteroids; // expected rises of the death counters
};

const ContactCase kCases[] = {
    {"gentle touchdown", Part::Feet, "Platform", 0.95f, false, false, 0, 0, 0},
    {"touchdown at exactly the safe speed", Part::Feet, "Platform", 1.0f, false, true, 1, 0, 0},
    {"hard touchdown", Part::Feet, "Platform", 1.6f, false, true, 1, 0, 0},
    {"feet on an asteroid, too fast", Part::Feet, "AsteroidSmall", 1.6f, false, true, 0, 0, 1},
    {"hull brushes a platform", Part::Hull, "Platform", 0.1f, false, true, 1, 0, 0},
    {"hull on a planet", Part::Hull, "Planet 2", 0.1f, false, true, 1, 0, 0},
    {"hull on a moon", Part::Hull, "Moon 3", 0.1f, false, true, 0, 1, 0},
    {"hull on an asteroid", Part::Hull, "AsteroidBig", 0.1f, false, true, 0, 0, 1},
    {"hull on a thing of two names", Part::Hull, "Asteroid on Planet", 0.1f, false, true, 1, 0, 1},
    {"hull on something unnamed", Part::Hull, "Wall", 0.1f, false, true, 0, 0, 0},
    {"hull hit while immune", Part::Hull, "Platform", 1.6f, true, false, 0, 0, 0},
    {"an antenna hits hard", Part::Antenna, "Platform", 2.0f, false, false, 0, 0, 0},
};

void PrintTo(const ContactCase& c, std::ostream* os) { *os << c.what; }

class CrashRules : public GameFixture, public ::testing::WithParamInterface<ContactCase> {
protected:
    struct Deaths {
        int platform, moon, asteroids, fuel;
    };
    Deaths deaths() {
        const game::StatisticsManager& s = stats();
        return {s.total_deaths_platform, s.total_deaths_moon, s.total_deaths_asteroids, s.total_run_out_of_fuel};
    }
};

TEST_P(CrashRules, ContactDecidesBySpeedPartAndNameOfWhatWasHit) {
    const ContactCase& c = GetParam();
    loadRig({0, 0}, [&c](eng::Scene& s, eng::GameObject& rocket) {
        switch (c.part) {
        case Part::Feet:
            addBlock(s, c.other, {0, kFeetBottom - kGap - 0.25f}, {4, 0.5f});
            break;
        case Part::Hull:
            addBlock(s, c.other, {kHullRight + kGap + 0.25f, 0.3f}, {0.5f, 0.6f});
            break;
        case Part::Antenna: {
            eng::GameObject& antenna = s.createObject("Antenna", &rocket.transform());
            auto& box = antenna.addComponent<eng::BoxCollider2D>();
            box.setSize({0.1f, 0.3f});
            box.setOffset({0, 1.45f});
            addBlock(s, c.other, {0, 1.6f + kGap + 0.25f}, {1, 0.5f});
            break;
        }
        }
    });
    game::Player& p = player();
    p.setImmune(c.immune);
    const float speed = c.speed * p.maxLandSpeed;
    const eng::Vec2 towards = c.part == Part::Feet   ? eng::Vec2{0, -1}
                              : c.part == Part::Hull ? eng::Vec2{1, 0}
                                                     : eng::Vec2{0, 1};
    body().setVelocity(towards * speed);
    if (c.speed == 1.0f) {
        ASSERT_EQ(body().velocity().length(), p.maxLandSpeed);
    }
    const Deaths before = deaths();

    // Once the rocket has met the block it stops (no bounce) or is gone.
    runUntil([&] { return !rocketAlive() || body().velocity().length() < 0.05f; }, 3);
    frames(2);

    EXPECT_EQ(!rocketAlive(), c.destroyed);
    EXPECT_EQ(gm().isGameOver, c.destroyed);
    EXPECT_EQ(soundPlaying("Explosion"), c.destroyed);
    EXPECT_EQ(scene().find("Explosion")->getComponent<eng::ParticleSystem>()->isPlaying(), c.destroyed);
    const Deaths after = deaths();
    EXPECT_EQ(after.platform - before.platform, c.platform);
    EXPECT_EQ(after.moon - before.moon, c.moon);
    EXPECT_EQ(after.asteroids - before.asteroids, c.asteroids);
    EXPECT_EQ(after.fuel, before.fuel);
}

INSTANTIATE_TEST_SUITE_P(Contacts, CrashRules, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.what;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

// The landing-speed lamp, as drawn in the last frame before a touchdown,
// says exactly whether that touchdown is survived.
TEST_F(GameFixture, TheLandingLightInTheFrameBeforeATouchdownTellsItsOutcome) {
    for (float factor : {0.9f, 0.998f, 0.9995f, 1.0005f, 1.002f, 1.1f}) {
        loadRig({0, 0}, [](eng::Scene& s, eng::GameObject&) {
            addBlock(s, "Platform", {0, kFeetBottom - kGap - 0.1f - 0.25f}, {4, 0.5f});
        });
        auto* lamp = scene().find("Landing Light Bulb")->getComponent<eng::ShapeRenderer>();
        auto green = [lamp] { return lamp->shapes[0].color.g > lamp->shapes[0].color.r; };
        body().setVelocity({0, -factor * player().maxLandSpeed});
        bool lastLight = green();
        while (rocketAlive() && body().velocity().length() > 0.05f) {
            lastLight = green();
            frames(1);
        }
        frames(2);
        EXPECT_EQ(lastLight, rocketAlive()) << factor << " of the safe speed";
    }
}

// The speed read-out beside the rocket near a platform: its number and its
// colour say the same as the crash rule, at and around the safe speed.
TEST_F(GameFixture, TheSpeedReadoutNearAPlatformAgreesWithTheCrashRule) {
    loadRig({0, 0}, [](eng::Scene& s, eng::GameObject&) { addBlock(s, "Platform", {0, -3}, {4, 0.5f}, true); });
    auto* number = scene().find("Speed Readout")->getComponent<eng::TextRenderer>();
    const float safe = player().maxLandSpeed;
    for (float factor : {0.5f, 0.97f, 0.9999f, 1.0f, 1.0001f, 1.03f, 2.0f}) {
        place({0, 0}, {0, -factor * safe});
        frames(1);
        ASSERT_TRUE(player().legs);
        const bool survives = body().velocity().length() < safe;
        const bool green = number->color.g > number->color.r;
        EXPECT_EQ(green, survives) << factor;
        EXPECT_EQ(std::stof(number->text) < safe, survives) << factor << ": " << number->text;
        EXPECT_GT(number->opacity, 0.f) << "shown while coming down near a platform";
    }
    place({0, 0}, {0, 2}); // climbing away
    frames(20);
    EXPECT_EQ(number->opacity, 0.f) << "hidden while climbing";
}

TEST_F(GameFixture, AnImmuneRocketSurvivesEveryHullContactInARow) {
    loadRig({0, 0}, [](eng::Scene& s, eng::GameObject&) {
        addBlock(s, "Platform Left", {-kHullRight - kGap - 0.25f, 0.3f}, {0.5f, 0.6f});
        addBlock(s, "Platform Right", {kHullRight + kGap + 0.25f, 0.3f}, {0.5f, 0.6f});
    });
    player().setImmune(true);
    for (int bounce = 0; bounce < 4; ++bounce) {
        body().setVelocity({bounce % 2 ? -3.f : 3.f, 0});
        seconds(0.5);
        ASSERT_TRUE(rocketAlive()) << "bounce " << bounce;
    }
    EXPECT_FALSE(gm().isGameOver);
    EXPECT_EQ(stats().total_deaths_platform, 0);
}

} // namespace
