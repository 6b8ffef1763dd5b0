// Landing on a platform: completion at rest (and only at rest, with no
// thrust key or finger held), once per platform, refuelling while resting,
// the grade, putting the rocket back after a crash, the nearest platform,
// and asteroids bursting on a platform's deck.
#include <gtest/gtest.h>

#include "WorldTestScene.h"
#include "hazards/AsteroidExplosion.h"
#include "hazards/AsteroidManager.h"
#include "platform/fx/Animator.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"
#include "scenes/HazardScene.h"

using namespace world_test;

namespace {

struct Landing : ::testing::Test {
    WorldScene w{WorldScene::Kind::Real};
    game::Fuel* fuel() { return w.rocket->getComponent<game::Fuel>(); }
    eng::GameObject& first() {
        if (w.pm->platforms.empty()) w.frames(1);
        return *w.pm->platforms.front();
    }
    void emptyTank() {
        fuel()->current_fuel = 0;
        fuel()->isEmpty = true;
    }
};

} // namespace

TEST_F(Landing, RestingOnAPlatformCompletesItOnceAndRefuelsOnEveryLaterRest) {
    eng::LogCapture log;
    w.standOn(first());
    w.seconds(3);
    game::Platform* p1 = w.platformAt(0);
    EXPECT_TRUE(p1->complete);
    EXPECT_EQ(w.gm->GetScore(), 1);
    EXPECT_EQ(log.count("Landing score: "), 1);
    EXPECT_TRUE(p1->animator && p1->animator->getBool("checked"));
    ASSERT_EQ(w.pm->platforms.size(), 2u); // the next platform is out
    eng::GameObject* next = w.pm->platforms.back().get();

    w.seconds(2); // resting on: no second point, no second platform
    EXPECT_EQ(w.gm->GetScore(), 1);
    EXPECT_EQ(w.pm->platforms.back().get(), next);

    // Lifted and set down on the same platform with little fuel left: refuelled, nothing scored.
    w.standOn(first(), 0.6f);
    fuel()->current_fuel = 10;
    w.seconds(3);
    EXPECT_EQ(w.gm->GetScore(), 1);
    EXPECT_EQ(log.count("Landing score: "), 1);
    EXPECT_FLOAT_EQ(fuel()->current_fuel, fuel()->max_fuel);
    EXPECT_EQ(w.pm->platforms.back().get(), next);
}

TEST_F(Landing, AHeldThrustKeyOrFingerKeepsARestingRocketFromLanding) {
    struct Case {
        const char* what;
        void (*hold)(eng::Input&, bool down);
    };
    const Case cases[] = {
        {"thrust key", [](eng::Input& in, bool down) { in.injectKey(eng::Key::Space, down); }},
        {"finger on the screen",
         [](eng::Input& in, bool down) {
             if (down)
                 in.injectTouchDown(3, {270, 300});
             else
                 in.injectTouchUp(3, {270, 300});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorldScene s(WorldScene::Kind::Real);
        s.frames(1);
        eng::GameObject& pad = *s.pm->platforms.front();
        auto* f = s.rocket->getComponent<game::Fuel>();
        f->current_fuel = 0; // an empty tank: the held key cannot lift the rocket off
        f->isEmpty = true;
        s.standOn(pad);
        c.hold(s.engine.input(), true);
        s.seconds(3);
        EXPECT_FALSE(s.platformAt(0)->complete);
        EXPECT_EQ(s.gm->GetScore(), 0);
        EXPECT_EQ(f->current_fuel, 0); // no refuelling either
        EXPECT_EQ(s.pm->platforms.size(), 1u);

        c.hold(s.engine.input(), false);
        s.seconds(1);
        EXPECT_TRUE(s.platformAt(0)->complete);
        EXPECT_EQ(s.gm->GetScore(), 1);
        EXPECT_FLOAT_EQ(f->current_fuel, f->max_fuel);
        EXPECT_FALSE(f->isEmpty);
    }
}

TEST_F(Landing, TheGradeIsShownAsAPercentageAndLoggedThenTheMeasurementsClear) {
    eng::GameObject& labelObject = w.scene().createObject("Grade", &w.canvas->transform());
    auto& label = labelObject.addComponent<eng::Text>();
    w.grade->text = &label;
    eng::LogCapture log;
    w.standOn(first(), 1.0f);
    w.seconds(3);
    ASSERT_EQ(w.gm->GetScore(), 1);
    const std::string grade = std::to_string(w.grade->landing_score);
    EXPECT_EQ(label.text, grade + "%");
    EXPECT_TRUE(log.contains("Landing score: " + grade));
    EXPECT_GT(w.grade->landing_score, 50); // dropped upright from a metre: a clean landing
    EXPECT_FALSE(w.grade->inside);
    EXPECT_EQ(w.grade->time_delta, 0);
    EXPECT_EQ(w.grade->rotation_accum, 0);
}

TEST_F(Landing, AContinuePutsTheRocketBackUprightOnThePlatformItBelongsOn) {
    eng::GameObject& p1 = first();
    auto spawnPointOf = [](const eng::GameObject& root) {
        for (const eng::Transform* t : WorldScene::descendants(root))
            if (t->gameObject().name() == "CubeSpawnPoint") return t->position();
        return eng::Vec3{};
    };
    auto crashSomewhere = [&] {
        w.rocket->transform().setPositionAndRotation({30, 40, 0}, 35);
        w.player->fireActive = true;
        w.frames(1);
        w.gm->GameOver();
        w.rocket->setActive(false);
    };

    // Before the first landing: onto the first platform.
    crashSomewhere();
    w.gm->ContinueGame();
    EXPECT_TRUE(w.rocket->activeSelf());
    EXPECT_EQ(w.rocket->transform().position(), spawnPointOf(p1));
    EXPECT_EQ(w.rocket->transform().rotation(), 0);
    EXPECT_FALSE(w.player->fireActive);
    EXPECT_FALSE(w.player->legs);

    // After landing on it: back onto it, not onto the next one.
    w.seconds(3);
    ASSERT_EQ(w.gm->GetScore(), 1);
    crashSomewhere();
    w.gm->ContinueGame();
    EXPECT_EQ(w.rocket->transform().position(), spawnPointOf(p1));
    EXPECT_EQ(w.rocket->transform().rotation(), 0);
    w.seconds(2);
    EXPECT_EQ(w.gm->GetScore(), 1); // resting on it again scores nothing

    eng::LogCapture log;
    w.pm->rocket = nullptr;
    w.rocket->transform().setPosition({5, 5, 0});
    w.pm->RespawnRocketOnNextPlatform();
    EXPECT_TRUE(log.contains("Rocket is null"));
    EXPECT_EQ(w.rocket->transform().position(), eng::Vec3(5, 5, 0));
}

TEST_F(Landing, TheClosestPlatformIsTheNearerOneAndTheLaterOneOnATie) {
    w.standOn(first());
    w.seconds(3);
    ASSERT_EQ(w.pm->platforms.size(), 2u);
    eng::Vec3 a = w.pm->platforms[0]->transform().position(), b = w.pm->platforms[1]->transform().position();
    w.pm->rocket->transform().setPosition(a + eng::Vec3{0.5f, 0, 0});
    EXPECT_EQ(w.pm->FindClosestPlatform(), w.platformAt(0));
    // On the perpendicular bisector, both are equally far (the x axis keeps it exact).
    w.pm->platforms[1]->transform().setPosition({a.x + 10, a.y, 0});
    w.pm->rocket->transform().setPosition({a.x + 5, a.y + 3, 0});
    EXPECT_EQ(w.pm->FindClosestPlatform(), w.platformAt(1));
    (void)b;
}

TEST_F(Landing, AnAsteroidHittingAPlatformDeckBurstsOnce) {
    eng::Scene& s = w.scene();
    s.createObject("AsteroidGroup");
    auto& manager = s.createObject("AsteroidManager").addComponent<game::AsteroidManager>();
    manager.disabled = true;
    eng::GameObject& deck = first();
    w.rocket->setActive(false); // out of the way
    eng::Vec3 at = deck.transform().position();
    eng::GameObject& rock = s.instantiate(scenes::asteroidTemplate(1), at + eng::Vec3{0, -3, 0}, 0);
    manager.list.emplace_back(&rock);
    w.seconds(0.2f); // past its spawn grace
    rock.getComponent<eng::Rigidbody2D>()->setVelocity({0, 6});
    w.seconds(1);
    EXPECT_TRUE(manager.list.empty());
    std::vector<game::AsteroidExplosion*> blasts;
    s.findObjectsOfType(blasts);
    EXPECT_EQ(blasts.size(), 1u);
}

// Platform decks (a planet's pad too) burst asteroids; the planet itself is
// rock, and asteroids bounce off it.
TEST_F(Landing, AsteroidsBurstOnPlatformBodiesAndBounceOffPlanets) {
    struct Case {
        const char* target;
        eng::Vec2 from; // where the asteroid starts, relative to the target's centre
        bool bursts;
    };
    const Case cases[] = {
        {"PlatformBody", {0, -3}, true},
        {"PlanetPlatform", {0, 3.5f}, true},
        {"PlanetBody", {-5, 0}, false},
    };
    eng::Scene& s = w.scene();
    s.createObject("AsteroidGroup");
    auto& manager = s.createObject("AsteroidManager").addComponent<game::AsteroidManager>();
    manager.disabled = true;
    w.rocket->setActive(false); // out of the way
    eng::GameObject& planet = s.instantiate(scenes::planetSystemTemplate(), {40, 0, 0}, 0);
    planet.getComponent<game::PlanetSystem>()->SetActiveMoons(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const eng::GameObject& root = std::string(c.target) == "PlatformBody" ? first() : planet;
        eng::Vec3 centre;
        for (const eng::Transform* t : WorldScene::descendants(root))
            if (t->gameObject().name() == c.target) centre = t->position();
        eng::GameObject& rock = s.instantiate(scenes::asteroidTemplate(3), centre + eng::Vec3{c.from, 0}, 0);
        eng::Ref<eng::GameObject> alive(&rock);
        manager.list.emplace_back(&rock);
        auto* body = rock.getComponent<eng::Rigidbody2D>();
        w.seconds(0.2f); // past its spawn grace, drifting slowly
        eng::Vec2 towards = -c.from.normalized() * 8;
        rock.transform().setPosition(centre + eng::Vec3{c.from, 0});
        body->setVelocity(towards);
        w.seconds(1);
        EXPECT_EQ(!alive, c.bursts);
        std::vector<game::AsteroidExplosion*> blasts;
        s.findObjectsOfType(blasts);
        EXPECT_EQ(blasts.size(), c.bursts ? 1u : 0u);
        for (game::AsteroidExplosion* b : blasts)
            s.destroy(b->gameObject());
        if (!c.bursts && alive) {
            EXPECT_LT(body->velocity().dot(towards), 0) << "it bounced back";
            EXPECT_EQ(manager.list.size(), 1u);
            s.destroy(rock);
            manager.list.clear();
        }
        w.frames(1);
    }
}
