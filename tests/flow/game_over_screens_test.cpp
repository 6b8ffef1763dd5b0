// The game-over sequence in the real "Game" scene: a random title for three
// seconds of game time, then the tap layer, then the continue panel (its
// restart button locked for a second) or the final panel with the score.
#include "support/GameFixture.h"

#include <algorithm>
#include <string>

#include "flow/GameOverUIManager.h"
#include "hazards/AsteroidManager.h"
#include "persistence/SaveSystem.h"
#include "platform/services/AdService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/HazardScene.h"
#include "world/Platform.h"
#include "world/PlatformManager.h"

namespace {

using testing_support::GameFixture;

class GameOverScreens : public GameFixture {
protected:
    game::GameOverUIManager& screens() { return *gm().gameOverUIManager; }
    bool titleShown() { return screens().gameovertext->activeSelf(); }
    bool tapLayerShown() { return screens().panel_tap_to_continue->activeSelf(); }
    bool continueShown() { return screens().panel_continue->activeSelf(); }
    bool finalShown() { return screens().panel->activeSelf(); }
    eng::Button& continueReset() { return *screens().button_continue_panel_reset; }

    // From the crash to the tap layer (3 s), then the player's tap on it.
    void crashAndTap() {
        crashRocket();
        seconds(3.1);
        ASSERT_TRUE(tapLayerShown());
        tap(*screens().panel_tap_to_continue);
        ASSERT_FALSE(tapLayerShown());
    }
};

TEST_F(GameOverScreens, ARandomTitleForThreeSecondsThenTheTapLayer) {
    loadGame();
    EXPECT_FALSE(titleShown() || tapLayerShown() || continueShown() || finalShown()) << "all hidden during play";
    crashRocket();
    EXPECT_TRUE(titleShown());
    const auto& lines = gm().GetTextLibrary()->gameover;
    EXPECT_NE(std::find(lines.begin(), lines.end(), screens().title->text), lines.end()) << screens().title->text;
    seconds(2.9);
    EXPECT_TRUE(titleShown());
    EXPECT_FALSE(tapLayerShown());
    seconds(0.15);
    EXPECT_FALSE(titleShown());
    EXPECT_TRUE(tapLayerShown());
    EXPECT_FALSE(continueShown() || finalShown()) << "nothing more until the tap";
}

TEST_F(GameOverScreens, APauseDuringTheTitleDelaysTheTapLayerByItsLength) {
    loadGame();
    crashRocket();
    seconds(1);
    gm().PauseGameSwitch();
    frames(5 * 60); // five seconds of real time, none of game time
    EXPECT_TRUE(titleShown());
    EXPECT_FALSE(tapLayerShown());
    gm().PauseGameSwitch();
    seconds(1.9);
    EXPECT_FALSE(tapLayerShown());
    seconds(0.15);
    EXPECT_TRUE(tapLayerShown());
    EXPECT_FALSE(titleShown());
}

TEST_F(GameOverScreens, ARunEndedAtScoreZeroGetsTheFinalPanelWithTheScoreAtTheTap) {
    loadGame();
    crashRocket();
    EXPECT_TRUE(gm().IsContinueUsed) << "no continue for a run that scored nothing";
    EXPECT_EQ(screens().score->text, "");
    gm().AddScore(5); // the score changes after the crash, before the tap
    seconds(3.1);
    tap(*screens().panel_tap_to_continue);
    EXPECT_TRUE(finalShown());
    EXPECT_FALSE(continueShown());
    EXPECT_EQ(screens().score->text, "5");
}

TEST_F(GameOverScreens, ARunThatScoredIsOfferedAContinueWhoseRestartIsLockedForASecond) {
    loadGame();
    gm().AddScore(1);
    crashAndTap();
    EXPECT_TRUE(continueShown());
    EXPECT_FALSE(finalShown());
    EXPECT_FALSE(continueReset().interactable);

    eng::Ref<game::GameManager> run = &gm();
    seconds(0.5);
    tap(continueReset().gameObject());
    EXPECT_TRUE(run) << "a locked restart does nothing";
    gm().PauseGameSwitch(); // the lock runs on game time
    frames(120);
    EXPECT_FALSE(continueReset().interactable);
    gm().PauseGameSwitch();
    seconds(0.4);
    EXPECT_FALSE(continueReset().interactable);
    seconds(0.15);
    EXPECT_TRUE(continueReset().interactable);

    tap(continueReset().gameObject());
    frames(1);
    EXPECT_FALSE(run) << "the restart button starts a new run";
    EXPECT_EQ(engine->activeSceneName(), "Game");
}

// A rock that drifted onto the platform meanwhile goes with the continue,
// so the rocket is not set down into it; rocks farther off stay.
TEST_F(GameOverScreens, AContinueClearsTheRocksAroundThePlatformItSetsTheRocketOn) {
    loadGame();
    game::PlatformManager& generator = the<game::PlatformManager>();
    game::Platform* platform = game::platformOfRoot(*generator.platforms.front());
    generator.RespawnRocketOnNextPlatform(); // set down on the first platform: a landing
    ASSERT_TRUE(runUntil([platform] { return platform->complete; }, 5));
    crashAndTap();
    ASSERT_TRUE(continueShown());
    game::AsteroidManager& asteroids = the<game::AsteroidManager>();
    asteroids.disabled = true; // only the two rocks below
    const eng::Transform* point = generator.FindCurrentPlatformSpawnPoint();
    ASSERT_TRUE(point);
    auto rockAt = [&](eng::Vec2 offset) {
        eng::GameObject& a = scene().instantiate(scenes::asteroidTemplate(3), {point->position().xy() + offset, 0});
        asteroids.list.emplace_back(&a);
        return eng::Ref<eng::GameObject>(&a);
    };
    eng::Ref<eng::GameObject> onThePlatform = rockAt({0.5f, 0.8f});
    eng::Ref<eng::GameObject> farOff = rockAt({0, 3 * gm().continueClearance});
    frames(1);

    gm().ContinueGame();
    gm().Resume();
    frames(2);
    EXPECT_FALSE(onThePlatform) << "the rock on the platform is still there";
    EXPECT_TRUE(farOff);
    seconds(2);
    EXPECT_TRUE(rocketAlive());
}

TEST_F(GameOverScreens, AfterTheOneContinueTheNextCrashGetsTheFinalPanel) {
    loadGame();
    gm().AddScore(1);
    crashAndTap();
    ASSERT_TRUE(continueShown());

    // What the rewarded ad does when it closes.
    gm().ContinueGame();
    gm().Resume();
    EXPECT_FALSE(continueShown() || finalShown());
    EXPECT_FALSE(gm().isGameOver);
    EXPECT_TRUE(gm().IsContinueUsed);
    ASSERT_TRUE(rocketAlive()) << "the rocket is back";
    EXPECT_EQ(rocketObject->transform().rotation(), 0.f);
    EXPECT_EQ(gm().score, 1);
    frames(30);

    crashAndTap();
    EXPECT_TRUE(finalShown());
    EXPECT_FALSE(continueShown());
    EXPECT_EQ(screens().score->text, "1");
}

// Whatever the order of pause, focus and game-over events, the pause
// overlay is on top, its Resume works, and the sequence goes on to a panel.
struct OverCase {
    const char* what;
    const char* script; // C crash, w 3.1 s, t tap the tap layer, E Esc, B pause toggle,
                        // P system pause, R system resume, L focus lost, G focus gained
};

void PrintTo(const OverCase& c, std::ostream* os) { *os << c.what; }

const OverCase kOverCases[] = {
    {"Esc during the title", "CE"},
    {"the pause button's toggle during the title", "CB"},
    {"to the background and back during the title", "CLPRG"},
    {"focus lost on the tap layer", "CwL"},
    {"Esc on the continue panel", "CwtE"},
    {"paused while playing, then focus comes and goes, then a crash", "BLGBCE"},
};

class PauseDuringGameOver : public GameOverScreens, public ::testing::WithParamInterface<OverCase> {};

TEST_P(PauseDuringGameOver, NeverLocksThePlayerIn) {
    const OverCase& c = GetParam();
    loadGame();
    gm().AddScore(1);
    frames(10);
    for (const char* op = c.script; *op; ++op) {
        if (notifyByLetter(*op)) {
            frames(1);
            continue;
        }
        switch (*op) {
        case 'C':
            crashRocket();
            break;
        case 'w':
            seconds(3.1);
            break;
        case 't':
            tap(*screens().panel_tap_to_continue);
            break;
        case 'E':
            engine->input().injectKey(eng::Key::Escape, true);
            frames(1);
            engine->input().injectKey(eng::Key::Escape, false);
            break;
        case 'B':
            gm().PauseGameSwitch();
            break;
        }
        frames(1);
    }
    frames(60);
    ASSERT_TRUE(gm().pauseScreen->activeSelf()) << c.what;
    tap(*scene().find("Resume Button"));
    EXPECT_FALSE(gm().pauseScreen->activeSelf()) << "the overlay is on top and its Resume works";
    EXPECT_EQ(engine->time().timeScale, 1.f);
    ASSERT_TRUE(runUntil([this] { return tapLayerShown() || continueShown(); }, 4)) << "the waits go on";
    if (tapLayerShown()) tap(*screens().panel_tap_to_continue);
    EXPECT_TRUE(continueShown());
}

INSTANTIATE_TEST_SUITE_P(Orders, PauseDuringGameOver, ::testing::ValuesIn(kOverCases));

// The final panel: the run's score beside the best, "New best!" only when
// the run beat the best it started with.
TEST_F(GameOverScreens, TheFinalPanelShowsTheBestScoreAndANewBest) {
    struct Case {
        int bestBefore, score;
        const char* best;
        bool newBest;
    };
    const Case cases[] = {{3, 2, "Best: 3", false},
                          {3, 3, "Best: 3", false},
                          {3, 4, "Best: 4", true},
                          {0, 0, "Best: 0", false},
                          {0, 1, "Best: 1", true}};
    for (const Case& c : cases) {
        game::GameData record;
        record.highScore = c.bestBefore;
        ASSERT_TRUE(game::SaveSystem::SaveData(record));
        loadGame();
        gm().ContinueUsed(true); // straight to the final panel
        for (int i = 0; i < c.score; ++i)
            gm().AddScore(1);
        crashAndTap();
        ASSERT_TRUE(finalShown());
        EXPECT_EQ(screens().score->text, std::to_string(c.score));
        EXPECT_EQ(screens().best->text, c.best) << c.bestBefore << " then " << c.score;
        EXPECT_EQ(screens().newBest->activeInHierarchy(), c.newBest) << c.bestBefore << " then " << c.score;
    }
}

// From the final panel one tap anywhere (but the menu button), Space or
// Enter starts a new run; Esc and the menu button go to the menu. The tap
// that opened the panel is not taken for a second one.
struct WayOut {
    const char* what;
    char how;          // t tap on the score, T the same within the panel's first moment, S Space, E Enter, e the same
                       // within the first moment, X Esc, M menu button
    const char* scene; // where the player is then; null: still on the panel
};

void PrintTo(const WayOut& c, std::ostream* os) { *os << c.what; }

const WayOut kWaysOut[] = {
    {"a tap on the panel", 't', "Game"},
    {"a tap as the panel opens", 'T', nullptr},
    {"Space", 'S', "Game"},
    {"Enter", 'E', "Game"},
    {"Enter as the panel opens", 'e', nullptr},
    {"Esc", 'X', "Menu"},
    {"the menu button", 'M', "Menu"},
};

// A keyboard player: Space or Enter go on from "Tap to continue" and resume a
// pause, and a window under the pause screen does not take the key.
TEST_F(GameOverScreens, SpaceOrEnterGoOnFromTheTapLayerAndResumeAPause) {
    loadGameAsOpened(); // a first launch: the tutorial is up
    auto press = [this](eng::Key k) {
        pressKey(k);
        frames(2);
    };
    eng::GameObject* tutorial = scene().find("Tutorial Window");
    ASSERT_TRUE(tutorial);
    press(eng::Key::Escape);
    ASSERT_TRUE(gm().pauseScreen->activeSelf());
    press(eng::Key::Return);
    EXPECT_FALSE(gm().pauseScreen->activeSelf()) << "Enter resumes";
    EXPECT_TRUE(tutorial->activeSelf()) << "the tutorial under the pause screen kept the key to itself";
    press(eng::Key::Return);
    EXPECT_FALSE(tutorial->activeSelf()) << "now it is on top: Enter is \"Got it\"";

    for (eng::Key key : {eng::Key::Space, eng::Key::Return}) {
        SCOPED_TRACE(key == eng::Key::Space ? "Space" : "Enter");
        press(eng::Key::Escape);
        press(key);
        EXPECT_FALSE(gm().pauseScreen->activeSelf());
    }

    eng::Ref<game::GameManager> run = &gm();
    crashRocket();
    seconds(3.1);
    ASSERT_TRUE(tapLayerShown());
    press(eng::Key::Space);
    EXPECT_FALSE(tapLayerShown());
    EXPECT_TRUE(finalShown()) << "score 0: the final panel";
    EXPECT_TRUE(run) << "the same press did not also start a new run";
}

// A keyboard player on the continue offer: Enter watches the video, and
// while no video can be watched it is "Restart", once that has unlocked.
TEST_F(GameOverScreens, OnTheContinueOfferEnterWatchesTheVideoOrElseRestarts) {
    for (bool videoReady : {false, true}) {
        SCOPED_TRACE(videoReady ? "a video is ready" : "no video to watch");
        eng::LocalAdsSettings ads = quickAds();
        ads.noFill = !videoReady;
        eng::AdService::shared().overrideSettings(ads);
        loadGame();
        gm().AddScore(1);
        crashAndTap();
        ASSERT_TRUE(continueShown());
        seconds(1.1); // the restart unlocks
        eng::Ref<game::GameManager> run = &gm();
        pressKey(eng::Key::Return);
        frames(2);
        EXPECT_EQ(eng::AdService::shared().adShowing(), videoReady);
        EXPECT_EQ(bool(run), videoReady) << "a restart starts a new run";
    }
}

class FinalPanelWayOut : public GameOverScreens, public ::testing::WithParamInterface<WayOut> {};

TEST_P(FinalPanelWayOut, TakesOneTapOrKey) {
    const WayOut& c = GetParam();
    loadGame();
    crashAndTap(); // score 0: the final panel
    ASSERT_TRUE(finalShown());
    eng::Ref<game::GameManager> run = &gm();
    if (c.how != 'T' && c.how != 'e') seconds(0.6);
    auto press = [this](eng::Key k) { pressKey(k); };
    switch (c.how) {
    case 't':
    case 'T':
        tap(*scene().find("Final Score"));
        break;
    case 'S':
        press(eng::Key::Space);
        break;
    case 'E':
    case 'e':
        press(eng::Key::Return);
        break;
    case 'X':
        press(eng::Key::Escape);
        break;
    case 'M':
        tap(*scene().find("Home Button"));
        break;
    }
    frames(2);
    if (c.scene) {
        EXPECT_FALSE(run) << "the run was left";
        EXPECT_EQ(engine->activeSceneName(), c.scene);
    } else {
        EXPECT_TRUE(run);
        EXPECT_TRUE(finalShown());
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, FinalPanelWayOut, ::testing::ValuesIn(kWaysOut));

} // namespace
