// The shield and the asteroid repeller in the real "Game" scene: bought,
// pressed on their buttons, a shielded crash, the repeller's countdown and
// its field.
#include "PowerUpFixture.h"

#include <cmath>
#include <set>

#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Renderer.h"

namespace {

using testing_support::PowerUpFixture;

// Takes the shield from purchase to shutdown in a started game. raise() leaves it bought, pressed
// and guarding the rocket, slam() then gives it a crash to absorb, and shieldOpacities() runs
// frames while it watches the picture for blinking. Tests that need exact timing skip the crash
// and call the shield's Deactivate() directly.
class Shield : public PowerUpFixture {
protected:
    void SetUp() override {
        PowerUpFixture::SetUp();
        startGame(0);
        quietSky();
    }
    void raise() {
        facade().AddImmunity();
        // The button needs this time to slide to its shown place, and the tap is aimed at the
        // button.
        seconds(1.1);
        tap(object("Shield Button"));
        // ASSERT_TRUE needs a function that returns void, and a failure leaves only this helper:
        // the calling test runs on.
        ASSERT_TRUE(player().immune);
    }
    // A hard touchdown that would destroy an unshielded rocket.
    void slam() {
        // The rocket is lifted half a unit and thrown down at four times the speed it may land
        // with, so the contact falls within the 20 frames that follow.
        place(rocketObject->transform().position().xy() + eng::Vec2{0, 0.5f}, {0, -4 * player().maxLandSpeed});
        frames(20);
    }
    // The shield picture's opacities seen over `s` seconds.
    std::set<float> shieldOpacities(double s) {
        // A set keeps each distinct value once: one entry means a steady picture, more than one
        // means it changed. Values are compared exactly.
        std::set<float> seen;
        for (int i = 0; i < static_cast<int>(s * 60); ++i) {
            frames(1);
            seen.insert(shield().image->getComponent<eng::Renderer>()->opacity);
        }
        return seen;
    }
};

TEST_F(Shield, BoughtItWaitsOnItsButtonAndPressedItGuardsTheRocket) {
    facade().AddImmunity();
    seconds(1.1);
    EXPECT_TRUE(near(object("Shield Button"), object("Shield Button Show")));
    EXPECT_TRUE(button("Shield Button").interactable);
    EXPECT_FALSE(facade().CanBuyImmunity());

    tap(object("Shield Button"));
    EXPECT_TRUE(soundPlaying("ImmunityOn"));
    EXPECT_TRUE(player().immune);
    EXPECT_TRUE(shield().image->activeSelf());
    EXPECT_FALSE(button("Shield Button").interactable);
    EXPECT_EQ(stats().total_immunity_used, 1);
    seconds(1.1);
    EXPECT_TRUE(near(object("Shield Button"), object("Shield Button Hide")));

    seconds(120); // no hit: it never goes off
    EXPECT_TRUE(player().immune);
    EXPECT_FALSE(facade().CanBuyImmunity());
    EXPECT_EQ(shieldOpacities(1), std::set<float>{1}) << "an unbroken shield does not blink";
}

TEST_F(Shield, ACrashBreaksItAndItGoesOffAfterItsShutdownTime) {
    raise();
    slam();
    EXPECT_TRUE(rocketAlive()) << "the shield did not take the hit";
    EXPECT_TRUE(soundPlaying("ImmunityDestroyed"));
    EXPECT_TRUE(shield().deactivating);
    EXPECT_FALSE(facade().CanBuyImmunity());
    EXPECT_EQ(gm().isGameOver, false);
    EXPECT_GT(shieldOpacities(0.5).size(), 1u) << "a broken shield looks like an unbroken one";

    // shieldOpacities() has already used 0.5 s of the shutdown. The frames that slam() ran after
    // the hit carry the total just past the end, while the switch-off sound can still be heard.
    seconds(shield().deactivationTime - 0.5);
    EXPECT_TRUE(soundPlaying("ImmunityOff"));
    EXPECT_FALSE(player().immune);
    EXPECT_FALSE(shield().image->activeSelf());
    EXPECT_TRUE(facade().CanBuyImmunity());
    EXPECT_FALSE(button("Shield Button").interactable);
    crashRocket(); // unshielded again
}

TEST_F(Shield, ItDoesNotSaveARocketFallingWithAnEmptyTank) {
    raise();
    // The tank is emptied by hand, so no thrust has to be burnt first.
    fuel().current_fuel = 0;
    fuel().RemoveFuelCan(true);
    fuel().isEmpty = true;
    place(rocketObject->transform().position().xy() + eng::Vec2{0, 80}, {0, -3 * player().maxLandSpeed});
    ASSERT_TRUE(runUntil([this] { return !rocketAlive(); }, 5)) << "the shield caught the empty-tank fall";
    // The rocket's death alone would not show this: the shield must also not have begun its
    // shutdown, as it does after a real hit.
    EXPECT_FALSE(shield().deactivating) << "the fall broke the shield as if it were a hit";
}

// With shutdown time t, the hits come at 0 and 0.9t. At 1.8t the shield must still be on, though
// without a restart it would have ended at t. At 1.95t it must be off, since the second shutdown
// ends at 1.9t.
TEST_F(Shield, ASecondHitRestartsTheShutdown) {
    raise();
    const float t = shield().deactivationTime;
    shield().Deactivate();
    seconds(0.9 * t);
    // The first hit's sound is stopped so that the next check can only hear the second one.
    silence("ImmunityDestroyed");
    shield().Deactivate();
    EXPECT_TRUE(soundPlaying("ImmunityDestroyed"));
    seconds(0.9 * t);
    EXPECT_TRUE(player().immune) << "off before 1.9 times its shutdown time";
    seconds(0.15 * t);
    EXPECT_FALSE(player().immune);
}

// During the game-over title the power-up buttons are still on screen; a
// press there must not spend a power-up on the wreck, nor count a use.
TEST_F(Shield, PowerUpButtonsPressedOnAWreckedRocketDoNothing) {
    facade().AddImmunity();
    facade().AddMagnet();
    facade().AddLaser();
    seconds(2.1); // the laser's cooldown, and the buttons slid in
    // The buttons must be in place before the crash. Otherwise the taps could miss them and the
    // test would pass without pressing anything.
    crashRocket();
    frames(2);
    for (const char* name : {"Shield Button", "Repeller Button", "Laser Button"}) {
        SCOPED_TRACE(name);
        tap(object(name));
    }
    EXPECT_FALSE(player().immune);
    EXPECT_FALSE(repeller().isActive);
    // The one charge bought above is still there, so the press did not spend it.
    EXPECT_EQ(laser().charges, 1);
    EXPECT_EQ(stats().total_immunity_used, 0);
    EXPECT_EQ(stats().total_magnet_used, 0);
    EXPECT_EQ(stats().total_lasers_used, 0);
}

// Starts a game the same way as the shield tests. switchOn() leaves the repeller running with only
// the tap's time gone from its duration, which the countdown checks rely on.
class Repeller : public PowerUpFixture {
protected:
    void SetUp() override {
        PowerUpFixture::SetUp();
        startGame(0);
        quietSky();
    }
    void switchOn() {
        facade().AddMagnet();
        seconds(1.1);
        tap(object("Repeller Button"));
        ASSERT_TRUE(repeller().isActive);
    }
    eng::GameObject& field() { return *repeller().powerup; }
};

TEST_F(Repeller, PressedItShowsTheFieldTheCountdownAndHums) {
    facade().AddMagnet();
    EXPECT_FALSE(facade().CanBuyMagnet());
    seconds(1.1);
    EXPECT_TRUE(near(object("Repeller Button"), object("Repeller Button Show")));
    // switchOn() adds a magnet a second time, yet the count checked below is 1: the statistic
    // counts presses, not purchases.
    switchOn();
    EXPECT_TRUE(field().activeSelf());
    EXPECT_EQ(field().tag(), "Forcefield");
    EXPECT_TRUE(repeller().info->activeSelf());
    // The number shown is the time left rounded up, so it starts at the full duration and still
    // reads 1 during the last second.
    EXPECT_EQ(text("Repeller Countdown"), std::to_string(static_cast<int>(std::ceil(repeller().duration))));
    EXPECT_TRUE(repeller().gameObject().getComponent<eng::AudioSource>()->isPlaying());
    EXPECT_EQ(stats().total_magnet_used, 1);
    EXPECT_FALSE(button("Repeller Button").interactable);
    EXPECT_FALSE(facade().CanBuyMagnet());

    seconds(repeller().duration);
    EXPECT_FALSE(field().activeSelf());
    EXPECT_FALSE(repeller().info->activeSelf());
    EXPECT_FALSE(repeller().gameObject().getComponent<eng::AudioSource>()->isPlaying());
    EXPECT_TRUE(facade().CanBuyMagnet());
}

TEST_F(Repeller, TheCountdownRunsFromItsDurationToOneAndStopsDuringAPause) {
    repeller().duration = 10;
    switchOn();
    EXPECT_EQ(text("Repeller Countdown"), "10");
    gm().PauseGameSwitch();
    seconds(5);
    EXPECT_EQ(text("Repeller Countdown"), "10");
    // The tap took about one frame of 1/60 s before the pause, leaving 9.983 s, which rounds up to
    // the "10" shown. Had the timer run during the pause, about 5 s would be left.
    EXPECT_NEAR(repeller().TimeLeft(), 10 - 1.f / 60, 0.02f);
    gm().PauseGameSwitch();

    std::string last;
    int framesOn = 0;
    while (repeller().isActive && framesOn < 700) {
        // The text is read before the frame runs, so after the loop `last` holds what was shown
        // just before the repeller went off. The limit of 700 frames ends the loop if it never
        // does.
        last = text("Repeller Countdown");
        frames(1);
        ++framesOn;
    }
    EXPECT_EQ(last, "1");
    // 10 s are 600 frames, and one was used up by the tap.
    EXPECT_NEAR(framesOn, 599, 2);
}

TEST_F(Repeller, NoAsteroidSpawnsWhileTheFieldIsOnAndThoseNearArePushedAway) {
    eng::GameObject& rock = asteroidAt(rocketObject->transform().position().xy() + eng::Vec2{5, 0});
    frames(1);
    // The rock is stopped, so the distance it gains later comes from the field and not from a
    // speed it already had. It starts 5 units away and must end more than 8 away.
    rock.getComponent<eng::Rigidbody2D>()->setVelocity({});
    switchOn();
    // Spawning is switched on with room for 30, so an empty sky can only be put down to the field.
    // The one asteroid allowed below is the rock placed by the test.
    asteroids().disabled = false;
    asteroids().SetMaxAsteroidCount(30);
    seconds(4);
    EXPECT_LE(asteroids().list.size(), 1u) << "asteroids spawned inside the field";
    // The rock may have left the list by now, and then its position must not be read.
    if (!asteroids().list.empty()) {
        EXPECT_GT((rock.transform().position() - rocketObject->transform().position()).length(), 8)
            << "the field did not push the rock away";
    }

    seconds(repeller().duration);
    asteroids().SetMaxAsteroidCount(30);
    seconds(3);
    // The old rock can account for one entry at most, so more than two means that new ones have
    // spawned.
    EXPECT_GT(asteroids().list.size(), 2u) << "no asteroids came back after the field went off";
}

} // namespace
