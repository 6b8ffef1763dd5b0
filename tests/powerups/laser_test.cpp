// The laser in the real "Game" scene: its button, the nearest asteroid in
// range, the beam, the charges and the cooldown.
#include "PowerUpFixture.h"

#include "effects/LineParticle.h"
#include "flow/FloatingText.h"
#include "hazards/Asteroid.h"
#include "hazards/AsteroidExplosion.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

using testing_support::PowerUpFixture;

// Fires the laser by its button or directly through the facade, at asteroids placed by hand around
// a resting rocket. SetUp leaves an empty sky and no money; a test then gives charges with
// readyWith(), places targets with rock(), and reads the outcome from the asteroid list, the
// beams, the charges and the statistics.
class LaserShot : public PowerUpFixture {
protected:
    // The order matters: the rocket and the asteroid manager exist only once the game is loaded,
    // and the position is taken last because the offsets given to rock() count from it.
    void SetUp() override {
        PowerUpFixture::SetUp();
        startGame(0);
        quietSky();
        rocketAt = rocketObject->transform().position().xy();
    }
    // A still asteroid at an offset from the rocket.
    eng::GameObject& rock(eng::Vec2 offset) {
        eng::GameObject& a = asteroidAt(rocketAt + offset);
        frames(1); // launched at its start; stop it so distances hold
        a.getComponent<eng::Rigidbody2D>()->setVelocity({});
        return a;
    }
    // Only the address of `a` is compared, and the manager's list is what is searched: a shot
    // asteroid has to leave it at once.
    bool listed(eng::GameObject& a) {
        for (auto& r : asteroids().list)
            if (r == &a) return true;
        return false;
    }
    // A new charge is not ready at once, so this waits out the cooldown. The time is read from the
    // laser, so the tests follow a change of its value.
    void readyWith(int charges) {
        laser().AddCharges(charges);
        seconds(laser().cooldown + 0.1);
        ASSERT_TRUE(laser().isActive);
    }
    bool buttonShown() { return near(object("Laser Button"), object("Laser Button Show")); }
    bool buttonHidden() { return near(object("Laser Button"), object("Laser Button Hide")); }
    void press() { tap(object("Laser Button")); }
    std::vector<game::LineParticle*> beams() {
        std::vector<game::LineParticle*> out;
        scene().findObjectsOfType(out);
        return out;
    }
    eng::Vec2 rocketAt;
};

TEST_F(LaserShot, APressShootsTheNearestAsteroidWithABeamAndCoolsDown) {
    readyWith(2);
    seconds(1); // its slide in
    EXPECT_TRUE(buttonShown());
    // The farther one, at about 7.6 units against 5, is placed first, so that being first in the
    // list cannot pass for being nearest.
    eng::GameObject& far = rock({-7, 3});
    eng::GameObject& nearest = rock({4, 3});
    // The Ref becomes empty when the asteroid is destroyed, so it can be asked after the shot; the
    // position is copied beforehand for the same reason.
    eng::Ref<eng::GameObject> target = &nearest;
    const eng::Vec2 targetAt = nearest.transform().position().xy();
    const std::size_t rocksBefore = asteroids().list.size();

    press(); // the shot asteroid is gone by the end of the tap's frame
    EXPECT_TRUE(soundPlaying("AsteroidExplosion"));
    EXPECT_EQ(asteroids().list.size(), rocksBefore - 1) << "the shot asteroid is still listed";
    EXPECT_TRUE(listed(far));
    ASSERT_EQ(beams().size(), 1u);
    EXPECT_NEAR((beams()[0]->GetPosition(0).xy() - rocketObject->transform().position().xy()).length(), 0, 0.01f);
    EXPECT_EQ(beams()[0]->GetPosition(1), (eng::Vec3{targetAt, 0}));
    frames(1);
    EXPECT_FALSE(target) << "the asteroid is still in the scene";
    EXPECT_TRUE(scene().findObjectOfType<game::AsteroidExplosion>()) << "no explosion where it was";

    EXPECT_EQ(laser().charges, 1);
    EXPECT_EQ(text("Laser Charges"), "1");
    EXPECT_FALSE(button("Laser Button").interactable);
    EXPECT_EQ(stats().total_lasers_used, 1);

    // A press halfway through must do nothing and must not restart the wait: the other half, plus
    // a margin, has to be enough for the button to come back.
    seconds(laser().cooldown * 0.5);
    press();
    EXPECT_TRUE(listed(far)) << "fired during the cooldown";
    seconds(laser().cooldown * 0.5 + 0.1);
    EXPECT_TRUE(button("Laser Button").interactable);

    seconds(1); // the beam fades and goes
    EXPECT_TRUE(beams().empty());
}

TEST_F(LaserShot, RangeAndTargetsDecideWhetherAPressShootsOrCounts) {
    struct Case {
        const char* name;
        std::vector<eng::Vec2> rocks; // offsets from the rocket
        bool shoots;
        // Counted apart from `shoots`: an asteroid exactly 8 units away is not shot and the charge
        // is kept, yet the use counts. At 7.99 it is shot and counted, at 1000 neither.
        int counted;
    };
    // Set by the test, so the distances in the table do not depend on the laser's own range.
    const float r = 8;
    const Case cases[] = {
        {"nothing anywhere", {}, false, 0},
        {"exactly at range", {{r, 0}}, false, 1},
        {"just inside range", {{r - 0.01f, 0}}, true, 1},
        {"a thousand units away", {{1000, 0}}, false, 0},
    };
    auto toldNothingInRange = [this] {
        std::vector<game::FloatingText*> messages;
        scene().findObjectsOfType(messages);
        return std::count_if(messages.begin(), messages.end(), [](const game::FloatingText* m) {
            return m->message == game::PowerUpManager::kNothingInRange;
        });
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the last case left: an asteroid out of range is still in the sky, and a
        // charge that was not fired would add to the new one.
        quietSky();
        laser().range = r;
        laser().ResetCharges();
        readyWith(1);
        stats().total_lasers_used = 0;
        for (eng::Vec2 o : c.rocks)
            rock(o);
        // Messages of earlier cases may still be floating, so only the difference counts. No frame
        // runs before the second count, so none can expire in between.
        const auto toldBefore = toldNothingInRange();
        facade().ActivateLaser();
        EXPECT_EQ(laser().charges, c.shoots ? 0 : 1);
        EXPECT_EQ(asteroids().list.size(), c.rocks.size() - (c.shoots ? 1 : 0));
        EXPECT_EQ(stats().total_lasers_used, c.counted);
        EXPECT_EQ(toldNothingInRange() - toldBefore, c.shoots ? 0 : 1) << "a press that shoots nothing says why";
        facade().ActivateLaser();
        EXPECT_LE(toldNothingInRange() - toldBefore, 1) << "presses in a row tell it once";
    }
}

TEST_F(LaserShot, OfTwoAtTheSameDistanceTheEarlierInTheListIsShot) {
    readyWith(1);
    eng::GameObject& first = rock({0, 5});
    // Both are 5 units away, and rock() adds to the end of the list, so `first` comes earlier.
    eng::GameObject& second = rock({0, -5});
    press();
    EXPECT_FALSE(listed(first));
    EXPECT_TRUE(listed(second));
}

TEST_F(LaserShot, TheLastChargeHidesTheButtonAndABoughtOneBringsItBackAfterTheCooldown) {
    readyWith(1);
    rock({3, 3});
    press();
    seconds(1.2);
    EXPECT_TRUE(buttonHidden());
    EXPECT_EQ(text("Laser Charges"), "") << "a zero is shown";

    facade().AddLaser();
    EXPECT_EQ(text("Laser Charges"), "1");
    EXPECT_FALSE(laser().isActive) << "a bought charge is ready at once";
    seconds(laser().cooldown - 0.2);
    EXPECT_FALSE(laser().isActive);
    // Ends 1.2 s after the cooldown, which leaves time for the button's slide.
    seconds(1.4);
    EXPECT_TRUE(laser().isActive);
    EXPECT_TRUE(buttonShown());
}

TEST_F(LaserShot, QuickPressesFireOnceAndTheTestKeyDrawsABeamOnly) {
    readyWith(3);
    for (int i = 0; i < 4; ++i)
        rock({2.f + i, 4});
    // No frame passes between the three calls, so the first shot itself has to block the others: 3
    // charges become 2 and 4 asteroids become 3.
    for (int i = 0; i < 3; ++i)
        facade().ActivateLaser();
    EXPECT_EQ(laser().charges, 2);
    EXPECT_EQ(asteroids().list.size(), 3u);
    seconds(2); // the shot's beam is gone

    engine->input().injectKey(eng::Key::R, true);
    frames(1);
    engine->input().injectKey(eng::Key::R, false);
    ASSERT_EQ(beams().size(), 1u);
    // The key's beam ends at a fixed point, whatever asteroids are around, and costs neither a
    // charge nor an asteroid.
    EXPECT_EQ(beams()[0]->GetPosition(1), (eng::Vec3{10, 10, 0}));
    EXPECT_EQ(laser().charges, 2);
    EXPECT_EQ(asteroids().list.size(), 3u);
}

} // namespace
