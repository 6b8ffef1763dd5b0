// Asteroids on their own: the launch, the spawn-overlap rule in the first
// 0.1 s, and the two removal timers (explosion, self-destruct).
#include <gtest/gtest.h>

#include "hazards/HazardTestScene.h"
#include "hazards/SelfDestruct.h"
#include "platform/physics/BoxCollider2D.h"

using hazards_test::HazardScene;

namespace {

// Puts a medium asteroid of radius 0.45 straight into the scene at a chosen point, without the
// manager's ring, timer or cap.
eng::GameObject& placeAsteroid(HazardScene& h, eng::Vec2 at, float speed = 0) {
    return h.scene().instantiate(hazards_test::asteroidTemplate(hazards_test::kSizes[1], speed), {at, 0});
}

// The launch is an impulse, so the speed is 2 / mass: 2 for mass 1 and 0.5 for mass 4. The start
// points at x = 20 and x = 80 keep the two asteroids apart, since an overlap in the first moments
// would remove them.
TEST(AsteroidTest, LaunchesOnceAtSpeedOverMassFacingItsDirection) {
    HazardScene h(9);
    h.build(0);
    for (float mass : {1.f, 4.f}) {
        eng::GameObject& o = placeAsteroid(h, {20 * mass, 0}, 2);
        // The mass has to be set before the first frame, as the launch that follows divides by it.
        o.getComponent<eng::Rigidbody2D>()->setMass(mass);
        h.frames(2);
        auto* body = o.getComponent<eng::Rigidbody2D>();
        eng::Vec2 v = body->velocity();
        EXPECT_NEAR(v.length(), 2 / mass, 1e-4f);
        EXPECT_NEAR(std::atan2(v.y, v.x) * eng::kRadToDeg, body->rotation(), 1e-2f)
            << "picture turned to the launch angle";
        h.seconds(1);
        EXPECT_NEAR(body->velocity().length(), 2 / mass, 1e-4f) << "nothing drives it after the launch";
    }
}

// Each fresh asteroid removes itself when it overlaps another asteroid or a platform body. Two
// fresh ones therefore both go, while an old one stays and loses only the newcomer.
TEST(AsteroidTest, WithinItsFirstTenthOfASecondAnOverlapRemovesItSilently) {
    struct Case {
        const char* what;
        const char* otherName; // what the new asteroid spawns on
        bool otherIsOldAsteroid;
        bool newRemoved, otherRemoved;
    };
    const Case cases[] = {
        {"two fresh asteroids", "AsteroidMedium", false, true, true},
        {"a fresh one on an old one", "AsteroidMedium", true, true, false},
        {"a fresh one on a platform", "PlatformBody", false, true, false},
        {"a fresh one on something else", "Satellite", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HazardScene h;
        game::AsteroidManager& m = h.build(0);
        // Keeps the manager from adding asteroids that could disturb the overlap.
        m.count_asteroids_max = 0;
        eng::Ref<eng::GameObject> other;
        if (std::string(c.otherName).find("Asteroid") == 0) {
            // The centres are 0.3 apart and the radii add up to 0.9, so the two overlap from the
            // start. Waiting 0.3 s takes the first one out of its 0.1 s window.
            other = &placeAsteroid(h, {0.3f, 0});
            if (c.otherIsOldAsteroid) h.seconds(0.3f);
        } else {
            other = &h.scene().createObject(c.otherName);
            other->addComponent<eng::BoxCollider2D>().setSize({2, 0.5f});
        }
        eng::Ref<eng::GameObject> fresh = &placeAsteroid(h, {0, 0});
        // Three frames are 0.05 s, still inside the newcomer's window.
        h.frames(3);
        EXPECT_EQ(!fresh, c.newRemoved);
        EXPECT_EQ(!other, c.otherRemoved);
        EXPECT_EQ(h.explosions(), 0);
    }
}

TEST(AsteroidTest, AfterTheGraceWindowATouchDoesNothingByItself) {
    HazardScene h;
    h.build(0);
    eng::Ref<eng::GameObject> a = &placeAsteroid(h, {-3, 0}, 3); // speed 3 in a random direction
    h.seconds(0.2f);
    ASSERT_TRUE(a);
    auto* body = a->getComponent<eng::Rigidbody2D>();
    // The launch direction is random, so the asteroid is stopped before the platform is placed
    // next to it.
    body->setVelocity({0, 0});
    eng::GameObject& platform = h.scene().createObject("PlatformBody");
    // The platform's near face is 1.2 - 0.5 = 0.7 away and the asteroid's edge 0.45, which leaves
    // a gap of 0.25. At speed 4 that is crossed in about 0.06 s, well within the half second
    // below.
    platform.transform().setPosition(a->transform().position() + eng::Vec3{1.2f, 0, 0});
    platform.addComponent<eng::BoxCollider2D>().setSize({1, 3});
    body->setVelocity({4, 0});
    h.seconds(0.5f);
    EXPECT_TRUE(a) << "the platform body's own rule removes it, not the asteroid";
}

TEST(AsteroidTest, SelfDestructRemovesAfterItsTimeOrWhenAsked) {
    HazardScene h;
    auto make = [&](float time) {
        eng::GameObject& o = h.scene().createObject("Indicator");
        o.addComponent<game::SelfDestruct>().time = time;
        return eng::Ref<eng::GameObject>(&o);
    };
    auto timed = make(0.5f);
    auto forever = make(0);
    auto asked = make(0);
    h.frames(1);
    asked->getComponent<game::SelfDestruct>()->Destroy(0);
    h.frames(1);
    EXPECT_FALSE(asked) << "Destroy(0): at the end of the frame";
    // Together with the two frames before, this makes 26 frames or about 0.43 s, just short of the
    // 0.5 s timer. The next 0.2 s bring it to about 0.63 s.
    h.seconds(0.4f);
    EXPECT_TRUE(timed);
    h.seconds(0.2f);
    EXPECT_FALSE(timed);
    h.seconds(10);
    EXPECT_TRUE(forever) << "time 0 never removes it by itself";
}

} // namespace
