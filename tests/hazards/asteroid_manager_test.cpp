// The asteroid population: the soft and hard caps, the spawn timer at the
// cap, the spawn ring and force fields, the size draw, leaving the area and
// pause / resume.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "flow/GameManager.h"
#include "hazards/HazardTestScene.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"

using hazards_test::HazardScene;

namespace {

// Runs a real AsteroidManager inside HazardScene and judges it by its list of live asteroids, its
// timer and where the asteroids stand. Tests call build() first and overwrite the manager's tuning
// afterwards, since build() fills in values of its own. They then advance by whole frames at 60
// per second: spawning, movement and the removal of objects happen as frames run, while
// DestroyAsteroid takes an asteroid off the list at once. HazardScene seeds the random generator,
// so a run can be repeated. The distance helper serves the ring, view and follow checks.
float distance(eng::Vec2 a, eng::Vec2 b) { return (a - b).length(); }

// Calls UpdateAsteroidField directly, once per leg, and collects the caps it sets. With a field
// chance of 0 the cap follows the score: a start of 3 gives 3 at score 0 and 13 at score 5. With a
// chance of 1 the cap comes from the field range, whose upper end is excluded, so 8 to 12 yields
// 8, 9, 10 or 11.
TEST(AsteroidManagerTest, SoftCapFollowsScoreOrAsteroidField) {
    struct Case {
        const char* what;
        float chance;
        int start, score, fieldMin, fieldMax;
        int lowest, highest; // of the cap over many legs
    };
    const Case cases[] = {
        {"no field, score 0", 0, 3, 0, 8, 12, 3, 3},
        {"no field, score 5", 0, 3, 5, 8, 12, 13, 13},
        {"field 8..12 excludes 12", 1, 3, 5, 8, 12, 8, 11},
        {"field with min above max keeps min", 1, 3, 5, 9, 4, 9, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HazardScene h;
        game::AsteroidManager& m = h.build(0);
        m.start_asteroid_count = c.start;
        m.chance_of_asteroid_field = c.chance;
        m.asteroid_field_min_asteroids = c.fieldMin;
        m.asteroid_field_max_asteroids = c.fieldMax;
        auto& gm = h.scene().createObject("GameManager").addComponent<game::GameManager>();
        h.frames(1);
        gm.setScore(c.score);

        // The map is ordered by key, so its first and last keys are the lowest and highest cap
        // seen. With at most four possible values, 400 legs make it practically impossible to miss
        // one by chance.
        std::map<int, int> seen;
        for (int leg = 0; leg < 400; ++leg) {
            m.UpdateAsteroidField();
            ++seen[m.count_asteroids_max];
        }
        EXPECT_EQ(seen.begin()->first, c.lowest);
        EXPECT_EQ(seen.rbegin()->first, c.highest);
        // Together with the two ends, the number of distinct caps proves there is no gap: 8 to 11
        // needs 11 - 8 + 1 = 4 entries.
        EXPECT_EQ(static_cast<int>(seen.size()), c.highest - c.lowest + 1) << "every count in the range comes up";
    }
}

// Each cap is the lower one in turn: 13 and 5 must stop at 5, 4 and 30 at 4. An area of 30 around
// a ring that ends at 10 keeps these driftless asteroids from leaving, so departures do not hide
// extra spawns.
TEST(AsteroidManagerTest, LiveCountStopsAtTheLowerOfSoftAndHardCap) {
    struct Case {
        int soft, hard;
    };
    for (Case c : {Case{13, 5}, Case{4, 30}}) {
        SCOPED_TRACE("soft " + std::to_string(c.soft) + ", hard " + std::to_string(c.hard));
        HazardScene h;
        game::AsteroidManager& m = h.build(30);
        m.count_asteroids_max = c.soft;
        m.asteroid_limit = c.hard;
        m.spawnRate = 0.1f;
        // The peak is tracked every frame because the final count alone would miss a brief
        // overshoot. The 600 frames are 10 seconds, time for about 100 spawns at a rate of 0.1.
        int most = 0;
        for (int i = 0; i < 600; ++i) {
            h.frames(1);
            most = std::max(most, h.live());
        }
        EXPECT_EQ(h.live(), std::min(c.soft, c.hard));
        EXPECT_EQ(most, std::min(c.soft, c.hard));
    }
}

// 2.2 seconds at a spawn interval of 1 fill the cap of 2. A timer that restarted every interval
// while capped would stay near 1 and never pass 2.5. The time built up at the cap is what lets a
// replacement come in the first frame after a removal.
TEST(AsteroidManagerTest, AtTheCapTheTimerRunsOnAndTheNextSpawnFollowsARemovalAtOnce) {
    HazardScene h;
    game::AsteroidManager& m = h.build(30);
    m.count_asteroids_max = 2;
    m.spawnRate = 1;
    h.seconds(2.2f);
    ASSERT_EQ(h.live(), 2);
    h.seconds(3);
    EXPECT_GT(m.timer, 2.5f) << "the timer keeps growing while the cap holds";
    ASSERT_EQ(h.live(), 2);

    // Keep a copy of the Ref: DestroyAsteroid takes the entry out of m.list, and the copy turns
    // false once the object itself is gone.
    eng::Ref<eng::GameObject> first = m.list.front();
    m.DestroyAsteroid(*first);
    EXPECT_EQ(h.live(), 1) << "the asteroid leaves the list at once";
    h.frames(1);
    EXPECT_FALSE(first) << "and the scene at the end of the frame";
    EXPECT_EQ(h.live(), 2) << "a replacement comes at the first tick, not a spawn interval later";
    EXPECT_EQ(h.explosions(), 0) << "no explosion unless the caller asked for one";
}

TEST(AsteroidManagerTest, SpawnsLieUniformlyOnTheRingWithEqualSizesAndNeverInAForceField) {
    HazardScene h(42);
    game::AsteroidManager& m = h.build(0);
    m.spawnRate = 0; // an attempt every frame
    m.count_asteroids_max = 1000;
    const eng::Vec2 rocket = h.rocket->transform().position().xy();

    // A force field straddling the ring on the right of the rocket.
    eng::GameObject& field = h.scene().createObject("Repeller field");
    field.setTag("Forcefield");
    field.transform().setPosition({rocket.x + 8, rocket.y, 0});
    auto& fieldShape = field.addComponent<eng::CircleCollider2D>();
    fieldShape.setRadius(3);
    fieldShape.setTrigger(true);
    h.frames(1);

    const int attempts = 3000;
    int spawned = 0, innerHalf = 0, inField = 0;
    std::map<std::string, int> sizes;
    for (int i = 0; i < attempts; ++i) {
        // Each pass runs one frame, so one attempt, and removes what it placed. The list therefore
        // grows only when the attempt succeeded, and the new asteroid is at the back; an attempt
        // that hit the force field leaves the size unchanged.
        size_t before = m.list.size();
        h.frames(1);
        if (m.list.size() == before) continue;
        eng::GameObject& a = *m.list.back();
        eng::Vec2 p = a.transform().position().xy();
        float r = distance(p, rocket);
        EXPECT_GE(r, 6.f);
        EXPECT_LE(r, 10.f);
        // (36 + 100) / 2 is 68, a radius of about 8.25. A radius drawn evenly between 6 and 10
        // would fall inside it about 56% of the time, beyond the 0.05 tolerance around one half.
        if (r * r < (36.f + 100.f) / 2) ++innerHalf; // half the ring's area lies inside this radius
        if (distance(p, field.transform().position().xy()) <= 3) ++inField;
        ++sizes[std::string(a.name())];
        ++spawned;
        m.DestroyAsteroid(a); // keep the scene small
    }
    EXPECT_EQ(inField, 0);
    // The field covers about 12% of the ring: those attempts place nothing.
    EXPECT_LT(spawned, attempts * 95 / 100);
    // With about 12% blocked, some 2640 of the 3000 attempts should succeed, between the bounds of
    // 2400 and 2850. This lower bound catches attempts lost to anything but the field.
    EXPECT_GT(spawned, attempts * 80 / 100);
    EXPECT_NEAR(innerHalf / double(spawned), 0.5, 0.05) << "uniform over the ring's area, not its radius";
    ASSERT_EQ(sizes.size(), 4u);
    for (const auto& [name, n] : sizes)
        EXPECT_NEAR(n / double(spawned), 0.25, 0.04) << name;
}

TEST(AsteroidManagerTest, AsteroidsAppearOutsideTheViewInAnyWindowShape) {
    // The expected inner edge is the distance from the rocket to the farthest view corner plus
    // viewClearance. At 800x600 the half width is 8.5 * 800 / 600 = 11.33 and the top edge is 8.5
    // + 1.5 = 10 above the rocket, so the corner is 15.11 away and the ring starts at 16.43. At
    // 1920x1080 the sum is 19.44, past the tuned outer edge of 19.
    struct Case {
        eng::PixelSize output;
        float area;              // the area's radius, 0 for none
        float nearest, farthest; // of the spawns from the rocket
        // False where the area is too small for the view: spawns then lie at 24 - 1.32 = 22.68,
        // while the far corner of a 2400x600 view is about 35.4 away, so some may appear in sight.
        bool clearsView;
    };
    // The game's ring (13 to 19), area (24) and view (8.5 units above and below a centre 1.5 above the rocket).
    const Case cases[] = {
        {{540, 960}, 24, 13, 19, true},         // portrait: the ring as tuned clears the view
        {{800, 600}, 24, 16.4f, 19, true},      // the inner edge moves out
        {{1920, 1080}, 24, 19.4f, 20.4f, true}, // the whole ring moves out
        {{2400, 600}, 0, 36.8f, 37.8f, true},   // without an area, as far as it takes
        {{2400, 600}, 24, 22.7f, 22.7f, false}, // the circle the area still holds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.output.w) + "x" + std::to_string(c.output.h) + ", area " +
                     std::to_string(c.area));
        HazardScene h(3);
        game::AsteroidManager& m = h.build(c.area);
        m.minRadius = 13;
        m.maxRadius = 19;
        m.viewClearance = 1.32f;
        m.spawnRate = 0;
        m.count_asteroids_max = 1000;
        const eng::Vec2 rocket = h.rocket->transform().position().xy();
        eng::GameObject& cameraObject = h.scene().createObject("Main Camera");
        cameraObject.setTag("MainCamera");
        cameraObject.transform().setPosition({rocket.x, rocket.y + 1.5f, 0});
        auto& camera = cameraObject.addComponent<eng::Camera>();
        camera.orthographicSize = 8.5f;
        // Set before the first frame, because the view's width depends on the output shape and
        // spawning starts with the frames below.
        h.scene().system<eng::RenderSystem>().setOutputSize(c.output);
        const eng::Vec2 centre = cameraObject.transform().position().xy();
        const eng::Vec2 half = camera.viewSize(c.output) * 0.5f;

        float nearest = 1e9f, farthest = 0;
        int spawned = 0;
        for (int i = 0; i < 400; ++i) {
            h.frames(1);
            if (m.list.empty()) continue;
            eng::GameObject& a = *m.list.back();
            const eng::Vec2 p = a.transform().position().xy();
            nearest = std::min(nearest, distance(p, rocket));
            farthest = std::max(farthest, distance(p, rocket));
            // outX and outY are how far the asteroid's centre lies beyond the view on each axis, 0
            // within its span, so hypot gives the distance to the nearest edge or corner. The
            // bound of 1.3 sits just under the clearance of 1.32.
            const float outX = std::max(0.f, std::abs(p.x - centre.x) - half.x);
            const float outY = std::max(0.f, std::abs(p.y - centre.y) - half.y);
            if (c.clearsView) {
                EXPECT_GE(std::hypot(outX, outY), 1.3f) << "a big rock would show";
            }
            m.DestroyAsteroid(a);
            ++spawned;
        }
        EXPECT_GT(spawned, 300);
        EXPECT_NEAR(nearest, c.nearest, 0.3f);
        EXPECT_NEAR(farthest, c.farthest, 0.3f);
    }
}

// The whole part of the draw picks the size, so 2.5 counts as 2 and is small. Exactly 4 lies past
// the last size and goes to medium; it is asked for directly because random draws would hardly
// ever hit it.
TEST(AsteroidManagerTest, SizeDrawMapsWholePartsAndFourToMedium) {
    HazardScene h;
    game::AsteroidManager& m = h.build(0);
    const std::pair<float, const char*> draws[] = {{0.f, "AsteroidBig"},     {0.999f, "AsteroidBig"},
                                                   {1.f, "AsteroidMedium"},  {2.5f, "AsteroidSmall"},
                                                   {3.999f, "AsteroidTiny"}, {4.f, "AsteroidMedium"}};
    for (auto [r, name] : draws)
        EXPECT_EQ(m.templateForDraw(r).name(), name) << r;
}

TEST(AsteroidManagerTest, NothingSpawnsWithoutARocketOrWhenDisabled) {
    HazardScene h;
    game::AsteroidManager& m = h.build(30);
    m.disabled = true;
    h.seconds(2);
    EXPECT_EQ(h.live(), 0);

    // The rocket goes while the manager is still disabled, so enabling it afterwards tests the
    // missing rocket alone. h.rocket must not be used after this; the new rocket is reached
    // through `again`.
    h.scene().destroy(*h.rocket);
    h.frames(1);
    m.disabled = false;
    h.seconds(2);
    EXPECT_EQ(h.live(), 0);

    eng::GameObject& again = h.scene().createObject("Rocket");
    again.setTag("Player");
    again.transform().setPosition({40, 25, 0});
    m.count_asteroids_max = 0;
    h.frames(2);
    EXPECT_NEAR(distance(m.transform().position().xy(), {40, 25}), 0, 1e-4f)
        << "the area finds and follows a new rocket even while no spawn is attempted";
    m.count_asteroids_max = 3;
    h.seconds(1);
    EXPECT_GT(h.live(), 0);
}

// The area of 12 is only a little wider than the ring's 10. The rocket moves 30 units, so every
// old asteroid ends at least 20 away from it and outside the area. The cap of 0 keeps new ones
// from filling the list again.
TEST(AsteroidManagerTest, AsteroidsLeavingTheAreaVanishWithoutExplosion) {
    HazardScene h;
    game::AsteroidManager& m = h.build(12, 0);
    m.count_asteroids_max = 3;
    h.seconds(2);
    ASSERT_EQ(h.live(), 3);
    EXPECT_EQ(m.transform().position(), h.rocket->transform().position()) << "the area is centred on the rocket";
    std::vector<eng::Ref<eng::GameObject>> old = m.list;

    // The rocket flies off: the area follows it and the asteroids fall out of it.
    m.count_asteroids_max = 0;
    for (int i = 0; i < 30; ++i) {
        h.rocket->transform().setPosition(h.rocket->transform().position() + eng::Vec3{1, 0, 0});
        h.frames(1);
    }
    for (const auto& a : old)
        EXPECT_FALSE(a);
    EXPECT_EQ(h.live(), 0);
    EXPECT_EQ(h.explosions(), 0);
}

TEST(AsteroidManagerTest, DestroyAsteroidExplodesOnlyWhenAsked) {
    for (bool explode : {false, true}) {
        SCOPED_TRACE(explode ? "with explosion" : "without explosion");
        HazardScene h;
        game::AsteroidManager& m = h.build(30);
        m.count_asteroids_max = 1;
        h.seconds(1);
        ASSERT_EQ(h.live(), 1);
        eng::GameObject& a = *m.list.front();
        eng::Vec2 at = a.transform().position().xy();
        auto* asteroid = a.getComponent<game::Asteroid>();
        asteroid->enableExplosion = explode;
        // No replacement may spawn, or the frames below would add asteroids that the test does not
        // expect.
        m.count_asteroids_max = 0;
        m.DestroyAsteroid(a);
        // The component can still be read here because the object stays in the scene until the
        // frame ends; after frames(1) this pointer is no longer usable.
        EXPECT_TRUE(asteroid->isDestroyed);
        m.DestroyAsteroid(a); // handed over twice in one step: no further effect
        h.frames(1);
        ASSERT_EQ(h.explosions(), explode ? 1 : 0);
        if (!explode) continue;
        std::vector<game::AsteroidExplosion*> blasts;
        h.scene().findObjectsOfType(blasts);
        eng::Transform& blast = blasts.front()->transform();
        EXPECT_EQ(blast.parent(), nullptr);
        EXPECT_EQ(blast.position().xy(), at);
        EXPECT_EQ(blast.localScale(), (eng::Vec3{3, 3, 1.5f})) << "template scale times explosionScale";
        h.seconds(0.6f);
        EXPECT_EQ(h.explosions(), 0) << "gone after its delay";
    }
}

TEST(AsteroidManagerTest, PauseFreezesAsteroidsAndResumeRestoresTheirDriftButNotTheirSpin) {
    HazardScene h(3);
    game::AsteroidManager& m = h.build(30, 1.5f);
    m.count_asteroids_max = 4;
    m.spawnRate = 0.2f;
    h.seconds(1.2f);
    ASSERT_EQ(h.live(), 4);

    std::vector<eng::Vec2> drift, where;
    for (const auto& a : m.list) {
        auto* body = a->getComponent<eng::Rigidbody2D>();
        // The template sets angular damping to 0, so this spin would not fade by itself. The zero
        // found after Resume therefore comes from the pause.
        body->setAngularVelocity(120);
        drift.push_back(body->velocity());
        EXPECT_NEAR(body->velocity().length(), 1.5f, 1e-3f);
    }
    m.Pause();
    for (const auto& a : m.list)
        where.push_back(a->transform().position().xy());
    h.seconds(2);
    ASSERT_EQ(h.live(), 4) << "frozen asteroids are still inside the area";
    for (size_t i = 0; i < m.list.size(); ++i) {
        EXPECT_EQ(m.list[i]->transform().position().xy(), where[i]) << "no drift while paused";
    }

    m.Resume();
    h.frames(1);
    ASSERT_EQ(h.live(), 4);
    // Entry i still matches drift[i] because the list was full at the cap of 4 and lost nothing,
    // so its order is unchanged.
    for (size_t i = 0; i < m.list.size(); ++i) {
        auto* body = m.list[i]->getComponent<eng::Rigidbody2D>();
        EXPECT_EQ(body->bodyType(), eng::BodyType::Dynamic);
        EXPECT_NEAR(body->velocity().x, drift[i].x, 1e-4f);
        EXPECT_NEAR(body->velocity().y, drift[i].y, 1e-4f);
        EXPECT_EQ(body->angularVelocity(), 0.f);
    }
}

// Removing the oldest while paused shifts the list by one: the survivor now at index 0 was at
// index 1, so it must get drift[1]. Velocities restored by list position alone would hand it the
// speed of the asteroid that was shot.
TEST(AsteroidManagerTest, ResumeAfterAShotGivesEachSurvivorItsOwnVelocity) {
    HazardScene h(5);
    game::AsteroidManager& m = h.build(30, 1);
    m.count_asteroids_max = 3;
    m.spawnRate = 0.2f;
    h.seconds(1);
    ASSERT_EQ(h.live(), 3);
    std::vector<eng::Vec2> drift;
    for (const auto& a : m.list)
        drift.push_back(a->getComponent<eng::Rigidbody2D>()->velocity());
    m.Pause();
    m.DestroyAsteroid(*m.list[0]); // the laser takes the oldest while paused
    h.frames(1);
    m.Resume();
    ASSERT_EQ(h.live(), 2);
    for (size_t i = 0; i < 2; ++i) {
        eng::Vec2 v = m.list[i]->getComponent<eng::Rigidbody2D>()->velocity();
        EXPECT_NEAR(v.x, drift[i + 1].x, 1e-4f) << i;
        EXPECT_NEAR(v.y, drift[i + 1].y, 1e-4f) << i;
    }
}

} // namespace
