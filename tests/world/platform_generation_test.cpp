// The platform generator: distance tiers and their ring sampling, up or
// down, the planet period with its moon counts, forced shops, the look
// variants' weights, the near-spawn rule and the two-platform chain.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "WorldTestScene.h"

using namespace world_test;

namespace {

// Spawns `n` platforms at `score` around `offset` and returns their offsets
// from it. Frames run now and then so the chain's old roots are cleared.
std::vector<eng::Vec2> spawnMany(WorldScene& w, int score, int n, eng::Vec2 offset) {
    // Offsets rather than positions are returned, so a caller can compare lengths with a tier's
    // band wherever the ring is centred.
    std::vector<eng::Vec2> out;
    // The score is written directly and stays fixed for the whole batch, so all n spawns are drawn
    // under the same tier.
    w.gm->score = score;
    for (int i = 0; i < n; ++i) {
        w.pm->SpawnPlatform({offset.x, offset.y, 0});
        out.push_back(w.newest()->transform().position().xy() - offset);
        if (i % 50 == 49) w.frames(1);
    }
    return out;
}

// Fraction of v that passes the test. The test is a plain function pointer, so lambdas passed here
// cannot capture; a threshold has to travel through arg. v must not be empty: 0/0 gives NaN, which
// fails EXPECT_NEAR.
float share(const std::vector<eng::Vec2>& v, bool (*test)(eng::Vec2, float), float arg) {
    return static_cast<float>(std::count_if(v.begin(), v.end(), [&](eng::Vec2 p) { return test(p, arg); })) /
           static_cast<float>(v.size());
}

} // namespace

TEST(PlatformGeneration, EachTierPlacesTheNextPlatformUniformlyOverItsRing) {
    struct Case {
        int score, tier;
    };
    // Planet-due scores (4, 9, 14 ...) are left out: they use the planet band.
    for (Case c : {Case{0, 0}, {2, 0}, {3, 1}, {5, 1}, {6, 2}, {8, 2}, {10, 3}, {41, 3}}) {
        SCOPED_TRACE("score " + std::to_string(c.score));
        WorldScene w(WorldScene::Kind::Light, 7 + c.score, {500, 500}); // far from the spawn point
        w.frames(1);
        const float lo = static_cast<float>(kTiers[c.tier].distance - kTiers[c.tier].offset);
        const float hi = static_cast<float>(kTiers[c.tier].distance + kTiers[c.tier].offset);
        // Example for the area check below: on a ring from 3 to 5 the mean square radius is (9 +
        // 25) / 2 = 17, and the circle of that size cuts off 17 - 9 = 8 of the 16 units of area
        // (times pi), exactly half. Drawing the radius evenly instead would put more than half
        // inside.
        std::vector<eng::Vec2> d = spawnMany(w, c.score, 600, {100, -40});

        float shortest = 1e9f, longest = 0;
        for (eng::Vec2 p : d) {
            shortest = std::min(shortest, p.length());
            longest = std::max(longest, p.length());
        }
        EXPECT_GE(shortest, lo - 1e-3f);
        EXPECT_LE(longest, hi + 1e-3f);
        // The two bounds above would also hold for a generator stuck at one radius; these two fail
        // it.
        EXPECT_LT(shortest, lo + 0.3f); // the whole band is used
        EXPECT_GT(longest, hi - 0.3f);
        // Uniform over the ring's area: half of it lies inside the mean square radius.
        EXPECT_NEAR(share(
                        d, [](eng::Vec2 p, float r2) { return p.sqrLength() < r2; }, (lo * lo + hi * hi) / 2),
                    0.5f, 0.07f);
        // With 600 draws the share has a standard deviation of about 0.02, so 0.07 leaves over
        // three of them for chance.
        EXPECT_NEAR(share(
                        d, [](eng::Vec2 p, float) { return p.x > 0; }, 0),
                    0.5f, 0.07f);
    }
}

TEST(PlatformGeneration, ChanceToSpawnUpDecidesTheSideOnlyOfTheVerticalOffset) {
    for (float chance : {0.f, 0.25f, 1.f}) {
        SCOPED_TRACE("chanceToSpawnUp " + std::to_string(chance));
        WorldScene w(WorldScene::Kind::Light, 3, {500, 500});
        w.pm->chanceToSpawnUp = chance;
        w.frames(1);
        // Score 1 is in the lowest tier and not planet-due. Centring on the origin makes the sign
        // of p.y the side, up or down.
        std::vector<eng::Vec2> d = spawnMany(w, 1, 800, {0, 0});
        EXPECT_NEAR(share(
                        d, [](eng::Vec2 p, float) { return p.y > 0; }, 0),
                    chance, 0.05f);
        // Whatever the side chosen, the distance must stay within the tier's outer edge.
        for (eng::Vec2 p : d)
            EXPECT_LE(p.length(), kTiers[0].distance + kTiers[0].offset + 1e-3f);
    }
}

TEST(PlatformGeneration, PlanetSystemsComeAtThePlanetPeriodWithOneMoreMoonEachTime) {
    struct Case {
        int period;
        std::vector<int> planetScores; // scores in 0..12 whose spawn places a planet system
    };
    // A score is planet-due when score + 1 is a multiple of the period: with 5, 4 + 1 and 9 + 1.
    // Score 0 is excluded even for period 1, where the rule alone would include it, and a zero or
    // negative period places no planets.
    const Case cases[] = {
        {5, {4, 9}}, {1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}, {2, {1, 3, 5, 7, 9, 11}}, {0, {}}, {-3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("period " + std::to_string(c.period));
        WorldScene w(WorldScene::Kind::Light, 11, {500, 500});
        w.pm->planetSpawnOnScore = c.period;
        w.frames(1);
        EXPECT_NE(w.newest()->tag(), "Planet"); // the first platform, at score 0
        std::vector<int> planets, moons;
        for (int s = 0; s <= 12; ++s) {
            w.gm->score = s;
            // Asked before the spawn at the same score, so the prediction is checked against the
            // very platform that follows.
            EXPECT_EQ(w.pm->IsNextPlatformPlanet(), std::count(c.planetScores.begin(), c.planetScores.end(), s) == 1);
            w.pm->SpawnPlatform({0, 0, 0});
            eng::GameObject* root = w.newest();
            if (root->tag() != "Planet") continue;
            planets.push_back(s);
            moons.push_back(root->getComponent<game::PlanetSystem>()->ActiveMoonCount());
            // The spawn was centred on the origin, so the root's distance from it is the distance
            // drawn from the planet band.
            float d = root->transform().position().xy().length();
            EXPECT_GE(d, kPlanetMin - 1e-3f);
            EXPECT_LE(d, kPlanetMax + 1e-3f);
            w.frames(1);
        }
        EXPECT_EQ(planets, c.planetScores);
        // The first system has no moons and each later one gains a moon up to five: period 1
        // places twelve systems with 0, 1, 2, 3, 4, 5 moons, then 5 for the rest.
        for (size_t i = 0; i < moons.size(); ++i)
            EXPECT_EQ(moons[i], std::min<int>(static_cast<int>(i), 5));
        EXPECT_EQ(w.pm->planetsSpawnedCount, static_cast<int>(c.planetScores.size()));
    }
}

TEST(PlatformGeneration, ThePlatformBeforeAPlanetSystemIsAlwaysAShop) {
    struct Case {
        int period;
        std::vector<int> shopScores; // in 0..10, with no shop chance at all
    };
    // The shop comes one score before the planet, so score + 2 is a multiple of the period: 3 and
    // 8 for period 5. Score 0 is excluded again, although 0 + 2 fits period 2.
    for (const Case& c : {Case{5, {3, 8}}, Case{2, {2, 4, 6, 8, 10}}, Case{0, {}}}) {
        SCOPED_TRACE("period " + std::to_string(c.period));
        WorldScene w(WorldScene::Kind::Light, 5, {500, 500});
        w.pm->platform_base = scenes::platformBaseTemplate();
        w.pm->planetSpawnOnScore = c.period;
        // With no random shops, any shop seen below was forced by the planet rule.
        w.gm->chanceForShop = 0;
        w.frames(1);
        std::vector<int> shops;
        for (int s = 0; s <= 10; ++s) {
            w.gm->score = s;
            w.pm->IsNextPlatformBeforePlanet();
            w.pm->SpawnPlatform({0, 0, 0});
            w.frames(1); // the new platform draws its shop at its first tick, at this score
            game::Platform* p = game::platformOfRoot(*w.newest());
            if (p && p->IsShop()) shops.push_back(s);
            // The score has not moved since the spawn, so the answer must still describe the
            // platform just placed.
            EXPECT_EQ(w.pm->IsNextPlatformBeforePlanet(), std::count(c.shopScores.begin(), c.shopScores.end(), s) == 1);
        }
        EXPECT_EQ(shops, c.shopScores);
    }
}

TEST(PlatformGeneration, LookVariantsFollowTheirWeightsWithAStrictFirstTest) {
    struct Case {
        int w[4];
        double expected[4];
    };
    // The fractions match a whole-number roll from 1 to the total minus 1, tested as below the
    // first weight, then up to each running sum. For four tens the roll is 1 to 39: 1-9 is look 1
    // (9 values), 10-20 look 2 (11), 21-30 look 3 (10), 31-39 look 4 (9). With four ones, looks 1
    // and 4 cannot come up.
    const Case cases[] = {
        {{10, 10, 10, 10}, {9 / 39.0, 11 / 39.0, 10 / 39.0, 9 / 39.0}},
        {{1, 1, 1, 1}, {0, 2 / 3.0, 1 / 3.0, 0}},
        {{40, 30, 20, 10}, {39 / 99.0, 31 / 99.0, 20 / 99.0, 9 / 99.0}},
    };
    const int n = 3000;
    for (const Case& c : cases) {
        SCOPED_TRACE("weights " + std::to_string(c.w[0]) + "," + std::to_string(c.w[1]) + "," + std::to_string(c.w[2]) +
                     "," + std::to_string(c.w[3]));
        WorldScene w(WorldScene::Kind::Light, 21, {500, 500});
        w.pm->platform_variant_1_weight = c.w[0];
        w.pm->platform_variant_2_weight = c.w[1];
        w.pm->platform_variant_3_weight = c.w[2];
        w.pm->platform_variant_4_weight = c.w[3];
        w.frames(1);
        std::map<std::string, int> seen;
        w.gm->score = 1;
        for (int i = 0; i < n; ++i) {
            w.pm->SpawnPlatform({0, 0, 0});
            const eng::Transform& root = w.newest()->transform();
            // The look is read from child 0, so a root with no child or a second one must stop the
            // test here.
            ASSERT_EQ(root.childCount(), 1);
            seen[std::string(root.child(0)->gameObject().name())] += 1;
            if (i % 50 == 49) w.frames(1);
        }
        for (int v = 0; v < 4; ++v) {
            // Indexing the map adds a zero for a look that never appeared, so an absent variant
            // reads as a share of 0.
            double got = seen["Look " + std::to_string(v + 1)] / static_cast<double>(n);
            // An impossible look is compared exactly; the 0.03 tolerance would let up to 90 of
            // 3000 through.
            if (c.expected[v] == 0)
                EXPECT_EQ(got, 0) << "variant " << v + 1;
            else
                EXPECT_NEAR(got, c.expected[v], 0.03) << "variant " << v + 1;
        }
    }
}

TEST(PlatformGeneration, NearTheSpawnPointNewPlatformsNeverComeCloserToItThanTheRocket) {
    // The rocket is 5 units from the spawn point, inside the 30-unit range;
    // planet-due scores (4, 9) use the tier band here too.
    WorldScene w(WorldScene::Kind::Light, 9, {3, 4.7f});
    w.pm->minRangeFromSpawn = 30;
    w.frames(1);
    const eng::Vec2 spawnAt = w.spawn->transform().position().xy();
    // The ring's centre is set slightly off the rocket, so distance from the centre and distance
    // from the spawn point are checked as separate rules.
    const eng::Vec2 offset = w.rocket->transform().position().xy() + eng::Vec2{0.5f, -0.7f};
    // Measured once, so the bound below relies on the rocket staying put during the frames run in
    // the loop.
    const float rocketDist = (w.rocket->transform().position().xy() - spawnAt).length();
    for (int s = 0; s < 10; ++s) {
        SCOPED_TRACE("score " + std::to_string(s));
        w.gm->score = s;
        int tier = s < kTiers[1].score ? 0 : s < kTiers[2].score ? 1 : s < kTiers[3].score ? 2 : 3;
        for (int i = 0; i < 40; ++i) {
            w.pm->SpawnPlatform({offset.x, offset.y, 0});
            eng::Vec2 at = w.newest()->transform().position().xy();
            EXPECT_GE((at - spawnAt).length(), rocketDist);
            EXPECT_GE((at - offset).length(), kTiers[tier].distance - kTiers[tier].offset - 1e-3f);
            EXPECT_LE((at - offset).length(), kTiers[tier].distance + kTiers[tier].offset + 1e-3f);
        }
        w.frames(1);
    }
}

TEST(PlatformGeneration, TheChainKeepsTwoPlatformsAndTheRocketKnowsTheSameOnes) {
    WorldScene w(WorldScene::Kind::Light, 4, {500, 500});
    w.frames(1);
    ASSERT_EQ(w.pm->platforms.size(), 1u); // the first platform, around the origin
    float first = w.newest()->transform().position().xy().length();
    EXPECT_GE(first, kTiers[0].distance - kTiers[0].offset - 1e-3f);
    EXPECT_LE(first, kTiers[0].distance + kTiers[0].offset + 1e-3f);

    // The ASSERT leaves only this lambda, not the test; it keeps the loop from indexing past the
    // shorter list. Pointers are compared, so equal order matters too.
    auto sameLists = [&] {
        ASSERT_EQ(w.player->platforms.size(), w.pm->platforms.size());
        for (size_t i = 0; i < w.pm->platforms.size(); ++i)
            EXPECT_EQ(w.player->platforms[i].get(), w.pm->platforms[i].get());
    };
    sameLists();
    for (int s = 1; s <= 12; ++s) {
        // Taken before the spawn, since the front entry may be dropped by it. The reference turns
        // false once its object is destroyed.
        eng::Ref<eng::GameObject> beforeLast = w.pm->platforms.front();
        w.gm->score = s;
        w.pm->SpawnPlatform(w.newest()->transform().position());
        EXPECT_LE(w.pm->platforms.size(), 2u);
        sameLists();
        w.frames(1);
        // Spawn 1 finds one platform and keeps it as the older of two. Spawn 2 finds two, so the
        // front one is dropped, and the frame above lets its removal take effect.
        if (s >= 2) {
            EXPECT_FALSE(beforeLast) << "the platform before the last is gone after spawn " << s;
        }
    }
}
