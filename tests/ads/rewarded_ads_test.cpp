// Rewarded ads in the real Game scene: the continue after a crash, the
// bonus cubes of a sponsor platform, and the failures of the ad service,
// each of which must leave the game playable with nothing granted twice.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "AdsFixture.h"
#include "ads/AdsManager.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/services/DeploymentSettings.h"

namespace {

using testing_support::AdsFixture;

// Adds a way to get a sponsor platform without waiting for chance, and a total over both kinds of
// reward. Checking the total also catches a reward of the wrong kind.
class RewardedAds : public AdsFixture {
protected:
    // Lands on the first platform, then makes the next one a sponsor platform.
    game::Platform& sponsorPlatform() {
        // Landing completes this platform and spawns the next, so newestPlatform() means a
        // different platform before and after this line.
        landOn(newestPlatform());
        game::Platform& p = newestPlatform();
        p.isBonus = true;
        p.SpawnSponsor();
        frames(2);
        return p;
    }
    game::SponsorShip* shipOf(game::Platform& p) { return p.gameObject().getComponentInChildren<game::SponsorShip>(); }
    int rewardsGranted() {
        auto& ads = the<game::AdsManager>();
        return ads.continuesGranted() + ads.bonusCubesGranted();
    }
};

// Follows one run through its whole course: landing, crash, ad, continue and a second crash. The
// first half shows that the reward arrives once and restores the run, the second that it cannot be
// had again.
TEST_F(RewardedAds, AVideoAfterACrashContinuesTheRunOnceWithTheRocketAtRestOnItsPlatform) {
    eng::LogCapture log;
    loadGame();
    // Kept from before the landing, since afterwards newestPlatform() returns the next one. The
    // position check after the continue needs the platform landed on.
    game::Platform& first = newestPlatform();
    landOn(first);
    ASSERT_EQ(gm().GetScore(), 1);
    crashIntoContinuePanel();

    EXPECT_TRUE(button("Watch Ad Button").interactable) << "the ad loaded while the title showed";
    EXPECT_FALSE(shown("Watch Ad Button Hint"));
    tap(object("Watch Ad Button"));
    frames(1);
    ASSERT_TRUE(houseAd().IsShowing());
    EXPECT_EQ(eng::Time::timeScale(), 0.f) << "the game holds still under the ad";
    EXPECT_FALSE(shown("House Ad Close")) << "no close control before the countdown ends";
    watchToTheEndAndClose();

    seconds(1);
    EXPECT_TRUE(rocketAlive());
    EXPECT_FALSE(gm().isGameOver);
    EXPECT_TRUE(gm().IsContinueUsed);
    EXPECT_EQ(gm().GetScore(), 1) << "the score carries on";
    EXPECT_FALSE(the<game::GameOverUIManager>().panel_continue->activeSelf());
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
    EXPECT_LT(body().velocity().length(), 0.05f) << "back on the platform at rest";
    // Compares x only, because the rocket stands above the platform's own position.
    EXPECT_LT(std::abs(rocketObject->transform().position().x - first.transform().position().x), 1.5f);
    EXPECT_EQ(rewardsGranted(), 1);
    EXPECT_EQ(rewarded().GetAdState(), eng::AdState::Loaded) << "the next ad loads by itself";
    // The deployment's ad identifiers reach the service, never the log.
    const eng::DeploymentSettings& deployment = eng::DeploymentSettings::shared();
    ASSERT_FALSE(deployment.adsGameId.empty());
    ASSERT_FALSE(deployment.adUnitId.empty());
    // Proves that the capture did receive the ad's messages; without it the two absence checks
    // below could pass on a log that recorded nothing.
    EXPECT_TRUE(log.contains("Impression event from ad unit id"));
    EXPECT_FALSE(log.contains(deployment.adsGameId));
    EXPECT_FALSE(log.contains(deployment.adUnitId));

    // One continue per run: the next crash ends it.
    crashRocket();
    // The steps of crashIntoContinuePanel are written out here because that helper asserts that
    // the continue panel opens, and this time it must stay closed.
    seconds(3.1);
    tap(*the<game::GameOverUIManager>().panel_tap_to_continue);
    EXPECT_TRUE(the<game::GameOverUIManager>().panel->activeSelf());
    EXPECT_FALSE(the<game::GameOverUIManager>().panel_continue->activeSelf());
    EXPECT_EQ(rewardsGranted(), 1);
}

// However the rocket was lost, the video puts it back at rest on the
// platform it last landed on. Each case after the first restarts the run, so
// the dispatcher that lives for the launch serves the new scene.
TEST_F(RewardedAds, TheContinueBringsTheRocketBackAfterEveryKindOfCrash) {
    struct Case {
        const char* name;
        std::function<void()> crash;
    };
    const Case cases[] = {
        {"hard landing", [this] { crashRocket(); }},
        {"tipped onto its hull",
         [this] {
             // Starts 1.2 units above its resting place and turned by 90, so it does not come down
             // on its legs. The result of the wait is not used here; the shared assertion after
             // the crash covers both cases.
             place(rocketObject->transform().position().xy() + eng::Vec2{0, 1.2f}, {0, -2}, 90);
             runUntil([this] { return !rocketAlive(); }, 3);
         }},
    };
    loadGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case uses the scene just loaded. Later ones reset the run, which replaces the
        // scene, so the fixture's rocket pointer must be fetched again before anything places or
        // inspects the rocket.
        if (&c != &cases[0]) {
            gm().ResetGame();
            frames(2);
            rocketObject = scene().findWithTag("Player");
        }
        // The dispatcher outlives a reset, so a reset that brought a second one along would show
        // up here as a count of 2.
        std::vector<game::AdsManager*> dispatchers;
        scene().findObjectsOfType(dispatchers);
        EXPECT_EQ(dispatchers.size(), 1u) << "one dispatcher for the launch";
        // Taken before the landing, as the landing puts a newer platform at the end of the list.
        game::Platform& landed = newestPlatform();
        landOn(landed);
        c.crash();
        ASSERT_FALSE(rocketAlive()) << "the rocket was not lost";
        seconds(3.1);
        tap(*the<game::GameOverUIManager>().panel_tap_to_continue);
        frames(1);
        ASSERT_TRUE(button("Watch Ad Button").interactable);
        tap(object("Watch Ad Button"));
        frames(1);
        watchToTheEndAndClose();
        seconds(1.5);
        EXPECT_TRUE(rocketAlive());
        EXPECT_FALSE(gm().isGameOver);
        EXPECT_LT(body().velocity().length(), 0.05f) << "at rest";
        // The second case crashes at 90, so this shows that the continue turns the rocket back and
        // does not merely move it.
        EXPECT_NEAR(rocketObject->transform().rotation(), 0, 1) << "upright";
        EXPECT_LT((rocketObject->transform().position().xy() - landed.transform().position().xy()).length(), 2.f);
    }
    // One continue for each of the two cases. The sum spans the reset because the same dispatcher
    // served both runs.
    EXPECT_EQ(the<game::AdsManager>().continuesGranted(), 2);
}

TEST_F(RewardedAds, TheOfferShowsTheVideosStateFromItsFirstFrame) {
    for (const bool ready : {true, false}) {
        SCOPED_TRACE(ready ? "video ready" : "video still loading");
        eng::LocalAdsSettings ads = quickAds();
        // Far longer than the steps up to the checks take, so the ad is still loading when the
        // panel opens.
        if (!ready) ads.loadLatencySeconds = 60;
        // Must come before loadGame, so that the scene's first ad load already uses these
        // settings.
        eng::AdService::shared().overrideSettings(ads);
        loadGame();
        landOn(newestPlatform());
        // Confirms the setup: without the intended ad state the checks below would say nothing
        // about the panel.
        ASSERT_EQ(rewarded().GetAdState() == eng::AdState::Loaded, ready);
        crashRocket();
        seconds(3.1);
        auto& screens = the<game::GameOverUIManager>();
        // crashIntoContinuePanel is not used because it runs a frame after this tap, and the
        // panel's first state would be missed.
        tap(*screens.panel_tap_to_continue);
        ASSERT_TRUE(screens.panel_continue->activeSelf());
        // The panel's first frame: no flash of "Loading video..." over a ready video, nor a lit button over none.
        EXPECT_EQ(shown("Watch Ad Button Hint"), !ready);
        EXPECT_EQ(button("Watch Ad Button").interactable, ready);
        // The same checks again, so a state that is right at first but flips once the controls
        // update also fails.
        frames(2);
        EXPECT_EQ(shown("Watch Ad Button Hint"), !ready);
        EXPECT_EQ(button("Watch Ad Button").interactable, ready);
    }
}

// Covers both ends of the wait: a tap before the ad is loaded opens nothing, and two requests once
// it is loaded lead to a single reward.
TEST_F(RewardedAds, TheWatchButtonWaitsForTheAdAndASecondShowRequestGrantsNothingMore) {
    eng::LocalAdsSettings slow = quickAds();
    slow.loadLatencySeconds = 30;
    eng::AdService::shared().overrideSettings(slow);
    loadGame();
    landOn(newestPlatform());
    crashIntoContinuePanel();

    EXPECT_FALSE(button("Watch Ad Button").interactable);
    ASSERT_TRUE(shown("Watch Ad Button Hint"));
    EXPECT_EQ(object("Watch Ad Button Hint").getComponent<eng::Text>()->text, "Loading video...");
    tap(object("Watch Ad Button"));
    EXPECT_FALSE(houseAd().IsShowing());

    // Allows for the whole load latency set above.
    ASSERT_TRUE(runUntil([&] { return button("Watch Ad Button").interactable; }, 30));
    EXPECT_FALSE(shown("Watch Ad Button Hint"));
    // Calls the game directly, since the second request has to arrive while the ad is showing,
    // whatever the button would allow at that point.
    gm().ShowRewardedAd();
    frames(1);
    gm().ShowRewardedAd(); // while it shows: refused
    watchToTheEndAndClose();
    frames(5);
    EXPECT_EQ(rewardsGranted(), 1);
    EXPECT_FALSE(gm().isGameOver);
}

// Esc is a phone's back button: while the ad shows it is the ad's, closing
// it only once its close control is there, and it never pauses the run
// hidden under the ad.
TEST_F(RewardedAds, TheBackKeyBelongsToTheAdWhileItShows) {
    // Press and release each get their own frame, so every call is seen as a new key press and not
    // as a key still held down.
    auto pressBack = [this] {
        engine->input().injectKey(eng::Key::Escape, true);
        frames(1);
        engine->input().injectKey(eng::Key::Escape, false);
        frames(1);
    };
    loadGame();
    landOn(newestPlatform());
    crashIntoContinuePanel();
    tap(object("Watch Ad Button"));
    frames(1);
    ASSERT_TRUE(houseAd().IsShowing());
    // The first press comes before the close control exists. It must neither close the ad nor fall
    // through to the pause screen.
    pressBack();
    EXPECT_TRUE(houseAd().IsShowing()) << "no close control yet";
    EXPECT_FALSE(gm().pause);
    ASSERT_TRUE(runUntil([&] { return shown("House Ad Close"); }, 3));
    pressBack();
    EXPECT_FALSE(houseAd().IsShowing());
    frames(2);
    EXPECT_FALSE(gm().isGameOver) << "closed at its end: the continue is granted";
    EXPECT_FALSE(gm().pause);
    EXPECT_FALSE(gm().pauseScreen->activeSelf());
    EXPECT_EQ(eng::Time::timeScale(), 1.f);

    pressBack(); // back in the run, Esc pauses as always
    EXPECT_TRUE(gm().pauseScreen->activeSelf());
}

TEST_F(RewardedAds, ClosingASkippableAdEarlyEarnsNothingAndTheNextFullViewContinues) {
    eng::LocalAdsSettings skippable = quickAds();
    skippable.skippable = true;
    // Short, but long enough to tell an early close from a full view: the first ad is closed after
    // one frame, the second after 3.2 seconds.
    skippable.adSeconds = 3;
    eng::AdService::shared().overrideSettings(skippable);
    loadGame();
    landOn(newestPlatform());
    crashIntoContinuePanel();

    tap(object("Watch Ad Button"));
    frames(1);
    ASSERT_TRUE(shown("House Ad Close")) << "a skippable ad can be closed at once";
    tap(object("House Ad Close"));
    frames(3);
    EXPECT_FALSE(houseAd().IsShowing());
    // Closing early leaves everything as it was before the tap: the run is still over and the
    // offer is still open.
    EXPECT_TRUE(gm().isGameOver);
    EXPECT_TRUE(the<game::GameOverUIManager>().panel_continue->activeSelf()) << "the offer stays";
    EXPECT_EQ(rewardsGranted(), 0);

    // The button needs a loaded ad again, so the second attempt waits for the next load first.
    ASSERT_TRUE(runUntil([&] { return rewarded().GetAdState() == eng::AdState::Loaded; }, 2));
    tap(object("Watch Ad Button"));
    frames(1);
    ASSERT_TRUE(houseAd().IsShowing());
    // watchToTheEndAndClose would not do here: it takes the appearance of the close control as the
    // end of the countdown, and a skippable ad shows that control from the start.
    seconds(3.2); // the whole countdown
    tap(object("House Ad Close"));
    frames(3);
    EXPECT_FALSE(gm().isGameOver);
    EXPECT_EQ(rewardsGranted(), 1);
}

TEST_F(RewardedAds, ASponsorPlatformGrantsBonusCubesOnceAndThenIsAnOrdinaryPlatform) {
    loadGame();
    game::Platform& p = sponsorPlatform();
    game::SponsorShip* ship = shipOf(p);
    ASSERT_TRUE(ship);
    // The ship is destroyed further down. The reference then tests as false, where the plain
    // pointer `ship` would be left dangling.
    eng::Ref<eng::GameObject> shipObject = &ship->gameObject();
    const eng::Vec2 centre = p.transform().position().xy();
    const eng::Vec2 was = ship->transform().position().xy();
    seconds(1);
    const eng::Vec2 now = ship->transform().position().xy();
    EXPECT_GT((now - was).length(), 0.1f) << "the ship circles";
    // Circling means moving while the distance from the platform's centre stays the same, so both
    // are checked: more than 0.1 units of travel, less than 0.01 of change in radius.
    EXPECT_NEAR((now - centre).length(), (was - centre).length(), 0.01f) << "at its first radius";

    landOn(p);
    ASSERT_TRUE(shown("Bonus Button"));
    tap(object("Bonus Button"));
    frames(1); // its controls start
    ASSERT_TRUE(shown("PopUpWatch"));
    EXPECT_EQ(eng::Time::timeScale(), 0.f) << "the run holds while the offer is open";
    // Read after the landing and before the ad, so the later differences contain only what the
    // reward brings.
    const int cubesBefore = gm().cubes;
    tap(object("Watch Video Button"));
    frames(1);
    gm().ShowRewardedAd(); // a second request while it shows
    watchToTheEndAndClose();
    frames(2);

    EXPECT_TRUE(shown("PopUpSuccess"));
    EXPECT_EQ(eng::Time::timeScale(), 0.f) << "the run holds while the cubes are picked up";
    EXPECT_FALSE(shown("PopUpWatch"));
    EXPECT_FALSE(shown("Bonus Button"));
    EXPECT_FALSE(p.isBonus);
    EXPECT_FALSE(shipObject) << "the sponsor ship is removed";
    EXPECT_TRUE(soundPlaying("RewardPowerUp"));
    EXPECT_EQ(gm().timesBonusCubesWatched, 1);
    const auto sent = events("rewardedVideoBonusCubes");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["timesUsedBonusCubesReward"], 1);
    EXPECT_EQ(gm().cubes, cubesBefore) << "the cubes are picked on the popup";

    tap(object("Reward Cube 1"));
    // Four taps in all, one of them a repeat, must add three cubes. The accept button unlocks only
    // with the third distinct cube.
    tap(object("Reward Cube 1")); // a collected cube counts once
    tap(object("Reward Cube 2"));
    EXPECT_FALSE(button("Accept Reward Button").interactable);
    tap(object("Reward Cube 3"));
    EXPECT_TRUE(button("Accept Reward Button").interactable);
    EXPECT_EQ(gm().cubes, cubesBefore + 3);
    EXPECT_EQ(object("CubeCount").getComponent<eng::Text>()->text, std::to_string(cubesBefore + 3));
    tap(object("Accept Reward Button"));
    EXPECT_FALSE(shown("PopUpSuccess"));
    EXPECT_EQ(eng::Time::timeScale(), 1.f) << "and goes on after";
    EXPECT_EQ(gm().ads_success_cubes_pressed, 0);
    EXPECT_EQ(the<game::AdsManager>().bonusCubesGranted(), 1);

    // Off and back on: no bonus any more.
    const eng::Vec2 above = rocketObject->transform().position().xy() + eng::Vec2{0, 4};
    for (int i = 0; i < 120; ++i) { // hovering out of the landing zone for two seconds
        // Placed anew every frame, because otherwise the rocket would fall back onto the platform
        // within the two seconds.
        place(above);
        frames(1);
    }
    // The platform is already complete, so the score does not rise and the helper's wait runs its
    // full 5 seconds. It then passes because `complete` is still true.
    landOn(p);
    seconds(1);
    EXPECT_FALSE(shown("Bonus Button"));
    EXPECT_EQ(gm().cubes, cubesBefore + 3);
}

// Each failure of the service, tried on a sponsor platform and then on the
// continue panel: the player sees the error popup or a disabled button, the
// run goes on, and nothing is granted.
TEST_F(RewardedAds, EveryFailureOfTheServiceLeavesTheGamePlayableAndGrantsNothing) {
    struct Case {
        const char* name;
        void (*set)(eng::LocalAdsSettings&);
        // True when the ad loads normally and fails only once it is asked to play. This decides at
        // which point the player meets the error.
        bool failsOnShow;
    };
    const Case cases[] = {
        {"start-up failure", [](eng::LocalAdsSettings& s) { s.startUpFailure = "No network"; }, false},
        {"no fill", [](eng::LocalAdsSettings& s) { s.noFill = true; }, false},
        {"load failure", [](eng::LocalAdsSettings& s) { s.loadFailure = "Timed out"; }, false},
        {"show failure", [](eng::LocalAdsSettings& s) { s.showFailure = "Video player failed"; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::LocalAdsSettings s = quickAds();
        c.set(s);
        // The service is shared between tests and cases, so the state left by the previous case is
        // cleared before this case's failure is set.
        eng::AdService::shared().reset();
        eng::AdService::shared().overrideSettings(s);
        loadGame();
        game::Platform& p = sponsorPlatform();
        landOn(p);
        const int cubes = gm().cubes;
        tap(object("Bonus Button"));
        frames(1);
        // With no ad loaded, the bonus button leads straight to the error popup. A show failure
        // lets the offer open first, and the error replaces it after the watch tap.
        if (c.failsOnShow) {
            ASSERT_TRUE(shown("PopUpWatch"));
            tap(object("Watch Video Button"));
            seconds(0.5);
            EXPECT_FALSE(shown("PopUpWatch"));
        }
        ASSERT_TRUE(shown("PopUpError"));
        EXPECT_FALSE(houseAd().IsShowing());
        tap(object("Error Close Button"));
        EXPECT_FALSE(shown("PopUpError"));
        EXPECT_EQ(eng::Time::timeScale(), 1.f) << "the run goes on";
        // A failed ad does not use up the offer: the platform keeps its bonus flag and its ship.
        EXPECT_TRUE(p.isBonus);
        EXPECT_TRUE(shipOf(p));
        EXPECT_EQ(gm().cubes, cubes);

        crashIntoContinuePanel();
        if (c.failsOnShow) {
            tap(object("Watch Ad Button"));
            seconds(0.5);
            ASSERT_TRUE(shown("PopUpError")) << "over the continue panel";
            tap(object("Error Close Button"));
        } else {
            seconds(0.2); // the button's own load attempt fails too
            EXPECT_FALSE(button("Watch Ad Button").interactable);
            ASSERT_TRUE(shown("Watch Ad Button Hint"));
            EXPECT_EQ(object("Watch Ad Button Hint").getComponent<eng::Text>()->text, "No video available right now");
            // A tap on the disabled button must change nothing; the game-over and reward checks
            // below confirm it.
            tap(object("Watch Ad Button"));
        }
        frames(3);
        EXPECT_TRUE(gm().isGameOver);
        EXPECT_EQ(rewardsGranted(), 0);
        seconds(1.1); // the restart control unlocks
        tap(object("Continue Reset Button"));
        frames(2);
        EXPECT_FALSE(gm().isGameOver) << "a new run starts";
        // The restart replaces the scene, and the fixture's rocket pointer dates from before it,
        // so a rocket found by tag in the new scene is accepted too.
        EXPECT_TRUE(rocketAlive() || scene().findWithTag("Player"));
    }
}

} // namespace
