// The run in the real "Game" scene: score, best score and cubes on the HUD,
// the bonus-cube presses, the direction setting, pause and resume, the
// system notifications, the way out to the menu or a new run, and the
// delayed rocket spawn.
#include "support/GameFixture.h"

#include <string>
#include <vector>

#include "flow/GameOverUIManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "powerups/PowerUpAsteroidRepeller.h"
#include "rocket/CustomDragRotate.h"
#include "scenes/tuning/RocketTuning.h"

namespace {

using testing_support::GameFixture;

// Both state helpers ask three places at once: the engine's time scale, the overlay and the
// player's own flag. They are not opposites, since a half-paused game fails both. They leave out
// gm().pause because a pause sent by the system does not set that flag.
class Run : public GameFixture {
protected:
    std::string label(const char* name) { return scene().find(name)->getComponent<eng::Text>()->text; }
    bool paused() { return engine->time().timeScale == 0 && gm().pauseScreen->activeSelf() && player().pause; }
    bool running() { return engine->time().timeScale == 1 && !gm().pauseScreen->activeSelf() && !player().pause; }
    // A crashed rocket is switched off and drops out of this count, so the result is 0 after
    // crashRocket() although gm() still holds the run's rocket.
    int rocketsInScene() {
        std::vector<eng::GameObject*> found;
        scene().findAllWithTag("Player", found);
        return static_cast<int>(found.size());
    }
    // ASSERT_TRUE returns from the function it stands in, so this must return void, and a failed
    // write ends this helper but not the test that called it. Call it before loadGame(), which is
    // when the run takes its values from the save.
    void writeSave(const game::GameData& data) { ASSERT_TRUE(game::SaveSystem::SaveData(data)); }
};

TEST_F(Run, AFirstLaunchShowsZerosAndABestScoreOnItsOwnLine) {
    // The capture has to exist before the scene loads, because the volume line is logged during
    // the load.
    eng::LogCapture log;
    loadGame();
    EXPECT_TRUE(log.contains("Volume: 1"));
    EXPECT_EQ(gm().score, 0);
    EXPECT_EQ(gm().highscore, 0);
    EXPECT_EQ(gm().cubes, 0);
    EXPECT_EQ(label("Score"), "0");
    EXPECT_EQ(label("HighScore"), "Best: \n0");
    EXPECT_EQ(label("CubeCount"), "0");
    EXPECT_EQ(engine->time().timeScale, 1.f);
}

TEST_F(Run, ASavedRunSetsTheBestScoreCubesAndSteeringDirection) {
    game::GameData data;
    data.highScore = 12;
    data.cubes = 40;
    data.score = 9; // a run always starts at 0
    data.isRocketRotationClockWise = false;
    writeSave(data);
    loadGame();
    frames(1);
    EXPECT_EQ(gm().score, 0);
    EXPECT_EQ(label("HighScore"), "Best: \n12");
    EXPECT_EQ(label("CubeCount"), "40");
    // The saved flag becomes a sign on the steering: false gives -1, true gives 1.
    EXPECT_EQ(rocketObject->getComponent<game::CustomDragRotate>()->rotationClockwise, -1);
}

TEST_F(Run, WithoutASaveTheSteeringKeepsItsOwnDirection) {
    loadGame();
    // With no save the flag is false, yet it is not applied as -1. The steering keeps the value
    // from the tuning, so flag and steering need not agree at the start of a run.
    EXPECT_FALSE(gm().isRocketRotationClockWise);
    EXPECT_EQ(rocketObject->getComponent<game::CustomDragRotate>()->rotationClockwise,
              scenes::tuning::rocket.rotationClockwise);
}

TEST_F(Run, TheBestScoreRisesOnlyWhenTheScorePassesIt) {
    loadGame();
    // The best is set to 3 with nothing scored. Three points only equal it and leave it at 3; the
    // fourth passes it and takes it to 4.
    gm().setHighScore(3);
    // The lifetime total is compared as a difference, so the check does not depend on what it held
    // before the test.
    const int totalBefore = stats().total_score;
    for (int i = 0; i < 3; ++i)
        gm().AddScore(1);
    frames(1);
    EXPECT_EQ(gm().highscore, 3);
    EXPECT_EQ(label("Score"), "3");
    EXPECT_EQ(label("HighScore"), "Best: \n3");
    gm().AddScore(1);
    frames(1);
    EXPECT_EQ(gm().highscore, 4);
    EXPECT_EQ(label("Score"), "4");
    EXPECT_EQ(label("HighScore"), "Best: \n4");
    EXPECT_EQ(stats().total_score, totalBefore + 4);
    // Closing the tutorial saved once, before these points.
    EXPECT_TRUE(!saved() || saved()->highScore < 4) << "the best score reaches the file at the next save, not at once";
}

TEST_F(Run, CubesCountEveryGainOnceAndSpendingNever) {
    loadGame();
    struct Case {
        int amount, balance, totalCubes;
    };
    // total_cubes counts gains, not cubes: the +5 lifts the balance from 1 to 6 but the total only
    // from 1 to 2. Zero and negative amounts leave the total alone, and the last +1 takes it to 3.
    const Case cases[] = {{1, 1, 1}, {5, 6, 2}, {-4, 2, 2}, {0, 2, 2}, {-2, 0, 2}, {1, 1, 3}};
    for (const Case& c : cases) {
        gm().AddCubes(c.amount);
        EXPECT_EQ(gm().GetCubeCount(), c.balance) << "after " << c.amount;
        EXPECT_EQ(label("CubeCount"), std::to_string(c.balance)) << "the label follows at once";
        EXPECT_EQ(stats().total_cubes, c.totalCubes) << "after " << c.amount;
    }
}

TEST_F(Run, TheThirdCubePressEnablesAcceptAndAcceptingStartsOver) {
    loadGame();
    eng::GameObject& holder = scene().createObject("Accept Reward");
    auto& accept = holder.addComponent<eng::Button>();
    accept.interactable = false;
    // The manager is pointed at a button the test made itself and locked beforehand, so a change
    // of interactable can only come from the calls below.
    gm().button_accept_reward = &accept;

    std::vector<bool> enabled;
    for (int i = 0; i < 5; ++i) {
        gm().HandleCubePress();
        enabled.push_back(accept.interactable);
    }
    EXPECT_EQ(enabled, (std::vector<bool>{false, false, true, true, true}));
    // Presses go on paying after the third: five presses give five cubes, though the button was
    // already enabled.
    EXPECT_EQ(gm().cubes, 5);
    gm().HandleAcceptRewardCubes();
    EXPECT_FALSE(accept.interactable);
    // The press counter has to go back to zero here. Left at 5, the very next press would enable
    // the button again, while the presses below expect two without effect and a third that unlocks
    // it.
    EXPECT_EQ(gm().ads_success_cubes_pressed, 0);
    gm().HandleCubePress();
    gm().HandleCubePress();
    EXPECT_FALSE(accept.interactable);
    gm().HandleCubePress();
    EXPECT_TRUE(accept.interactable);
}

TEST_F(Run, SwitchingTheControlsFlipsTheSettingAndTheSteeringSettingItOnlyTheSteering) {
    loadGame();
    auto& drag = *rocketObject->getComponent<game::CustomDragRotate>();
    // The starting direction comes from the tuning, so the switch is checked as a change of sign
    // and not against a fixed number.
    const int start = drag.rotationClockwise;
    gm().SwitchRocketControlls();
    EXPECT_TRUE(gm().isRocketRotationClockWise);
    EXPECT_EQ(drag.rotationClockwise, -start);
    gm().SetRocketControlls(true);
    EXPECT_EQ(drag.rotationClockwise, 1);
    EXPECT_TRUE(gm().isRocketRotationClockWise);
    // This is the call that tells the two apart: the flag is already true from the switch, so only
    // setting false can show that the steering turns to -1 while the flag stays.
    gm().SetRocketControlls(false);
    EXPECT_EQ(drag.rotationClockwise, -1);
    EXPECT_TRUE(gm().isRocketRotationClockWise) << "setting the steering leaves the saved setting alone";
}

TEST_F(Run, ThePauseButtonPausesAndResumeGoesOnEachPauseRewritesTheSave) {
    loadGame();
    frames(20);
    gm().AddCubes(4);
    tap(*scene().find("Pause Button"));
    EXPECT_TRUE(gm().pause);
    EXPECT_TRUE(paused());
    ASSERT_TRUE(saved());
    EXPECT_EQ(saved()->cubes, 4);

    const eng::Vec3 frozenAt = rocketObject->transform().position();
    // The velocity is given during the pause and must survive it: the rocket stays put for 30
    // frames, then the same push moves it after Resume.
    body().setVelocity({0, 3}); // would move it if anything ran
    frames(30);
    EXPECT_EQ(rocketObject->transform().position(), frozenAt) << "physics is stopped";

    tap(*scene().find("Resume Button"));
    EXPECT_FALSE(gm().pause);
    EXPECT_TRUE(running());
    frames(5);
    EXPECT_NE(rocketObject->transform().position(), frozenAt);

    // Memory now holds 7 cubes and the file still 4. The difference shows that the next pause
    // writes the save again and does not rely on the first one.
    gm().AddCubes(3);
    EXPECT_EQ(saved()->cubes, 4) << "nothing saved while running";
    gm().PauseGameSwitch();
    EXPECT_TRUE(paused());
    EXPECT_EQ(saved()->cubes, 7);
    gm().PauseGameSwitch();
    EXPECT_TRUE(running());
}

// A paused run is quiet: the engine and the repeller's hum are muted, not
// stopped, and go on where they were after the pause.
TEST_F(Run, APauseMutesTheEngineAndTheRepellerHumAndResumeBringsThemBack) {
    loadGame();
    frames(20);
    auto& repeller = *rocketObject->getComponentInChildren<game::PowerUpAsteroidRepeller>(true);
    repeller.Enable();
    repeller.Activate();
    // An injected key stays down until it is injected as false, so the engine keeps its thrust
    // through the pause. That is why full volume is expected after Resume, and why the key is let
    // go at the end.
    engine->input().injectKey(eng::Key::Space, true);
    seconds(0.5);
    eng::AudioSource& engineSound = *rocketObject->getComponent<eng::AudioSource>();
    eng::AudioSource& hum = *scene().find("PowerUps")->getComponent<eng::AudioSource>();
    // Both sounds must really be playing first, or the checks after the pause could not tell a
    // muted sound from one that never started.
    ASSERT_TRUE(engineSound.isPlaying());
    ASSERT_TRUE(hum.isPlaying());

    tap(*scene().find("Pause Button"));
    frames(2);
    for (eng::AudioSource* sound : {&engineSound, &hum}) {
        EXPECT_TRUE(sound->muted());
        EXPECT_TRUE(sound->isPlaying()) << "kept, to go on after the pause";
    }
    tap(*scene().find("Resume Button"));
    frames(2);
    EXPECT_FALSE(engineSound.muted());
    EXPECT_FALSE(hum.muted());
    EXPECT_EQ(engineSound.volume(), player().maxVolume) << "Space is still held";

    // Sent to the background, the run pauses without the pause button's flag: quiet all the same.
    engine->notifyPause(true);
    frames(2);
    EXPECT_TRUE(engineSound.muted());
    EXPECT_TRUE(hum.muted());
    engine->input().injectKey(eng::Key::Space, false);
}

TEST_F(Run, GoingToTheMenuWhilePausedRestoresTheTimeScaleBeforeTheMenuLoads) {
    loadGame();
    gm().AddScore(2);
    gm().PauseGameSwitch();
    ASSERT_EQ(engine->time().timeScale, 0.f);
    gm().GoToMenu();
    // The time scale belongs to the engine and not to the scene, so a 0 left here would carry over
    // and freeze the menu.
    EXPECT_EQ(engine->time().timeScale, 1.f);
    EXPECT_EQ(engine->activeSceneName(), "Game") << "the load comes at the end of the frame";
    frames(1);
    EXPECT_EQ(engine->activeSceneName(), "Menu");
    ASSERT_TRUE(saved());
    EXPECT_FALSE(saved()->isRestart);
    EXPECT_EQ(saved()->highScore, 2);
    ASSERT_EQ(events("gameOver").size(), 1u);
    EXPECT_EQ(events("gameOver")[0]["score"], 2);
}

TEST_F(Run, ResetGameStartsANewRunWithAFreshManager) {
    loadGame();
    // Points are needed before the crash: a crash at score 0 marks the continue as used, and the
    // event at the end is expected to say it was not.
    gm().AddScore(2);
    gm().AddCubes(5);
    crashRocket();
    // The reference turns false when its object is destroyed, so it can be asked after the scene
    // change, where a plain pointer would dangle.
    eng::Ref<game::GameManager> old = &gm();
    EXPECT_TRUE(events("gameOver").empty()) << "the game-over event waits until the player leaves the run";
    ASSERT_TRUE(saved());
    EXPECT_TRUE(saved()->isRestart);
    EXPECT_EQ(saved()->highScore, 2);

    gm().ResetGame();
    // The scene is replaced at the end of a frame, so the new manager can be looked at only after
    // frames have run.
    frames(2);
    EXPECT_EQ(engine->activeSceneName(), "Game");
    EXPECT_FALSE(old) << "the old manager went with the old scene";
    EXPECT_EQ(gm().score, 0);
    EXPECT_EQ(gm().highscore, 2);
    // Cubes and best score reach the new run through the save, while the score starts again from
    // 0.
    EXPECT_EQ(gm().cubes, 5);
    EXPECT_FALSE(gm().isGameOver);
    EXPECT_FALSE(gm().IsContinueUsed);
    EXPECT_TRUE(saved()->isRestart);
    ASSERT_TRUE(scene().findWithTag("Player"));
    EXPECT_TRUE(scene().findWithTag("Player")->activeSelf());

    const auto sent = events("gameOver");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["score"], 2);
    EXPECT_EQ(sent[0]["didExplode"], true);
    EXPECT_EQ(sent[0]["isContinueUsed"], false);
}

TEST_F(Run, TwoSpawnRequestsWithinTheDelayMakeOneRocketAtTheSpawnMarker) {
    loadGame();
    crashRocket(); // the run's rocket is switched off, out of the way
    ASSERT_EQ(rocketsInScene(), 0);
    gm().SpawnRocket();
    seconds(1);
    gm().SpawnRocket();
    // The rocket is due between 3.4 and 3.6 s after the first request. Had the second request
    // restarted the wait, it would come about a second later and the check after 0.2 s would find
    // none.
    seconds(2.4); // 3.4 s after the first request
    EXPECT_EQ(rocketsInScene(), 0);
    seconds(0.2);
    ASSERT_EQ(rocketsInScene(), 1);
    eng::GameObject* spawned = scene().findWithTag("Player");
    EXPECT_NEAR((spawned->transform().position() - gm().spawn->transform().position()).length(), 0, 0.1f);
    EXPECT_FALSE(gm().rocket.get() == spawned) << "the copy is not the run's rocket";
    // This runs to about 6.6 s after the first request, well past the moment, near 4.5 s, when a
    // rocket from the second request would have appeared.
    seconds(3);
    EXPECT_EQ(rocketsInScene(), 1) << "the second request was ignored";
    EXPECT_FALSE(gm().startedSpawning);
}

// --- the application's notifications --------------------------------------------

enum class Note { Paused, Resumed, FocusLost, FocusGained };

// One row is one notification: whether the run has crashed before it arrives, and what must hold
// afterwards. The crash itself sends no event, so an expected gameOver comes from the
// notification.
struct NoteCase {
    const char* what;
    bool over;
    Note note;
    bool sendsGameOver;
    bool pausedAfter;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NoteCase; otherwise the parameter is printed as raw bytes.
void PrintTo(const NoteCase& c, std::ostream* os) { *os << c.what; }

const NoteCase kNoteCases[] = {
    {"paused while playing", false, Note::Paused, false, true},
    {"resumed while playing (pauses too)", false, Note::Resumed, false, true},
    {"paused while over", true, Note::Paused, true, true},
    {"resumed while over", true, Note::Resumed, false, true},
};

// Run already brings in ::testing::Test, so only the parameter interface is added. TestWithParam
// would bring in a second Test base.
class Notifications : public Run, public ::testing::WithParamInterface<NoteCase> {};

TEST_P(Notifications, PauseTheGameOrLetItRun) {
    const NoteCase& c = GetParam();
    loadGame();
    gm().AddCubes(3);
    if (c.over) crashRocket();
    // The crash writes a save too, with 3 cubes. These two more make 5, a number the file can hold
    // only if the notification's pause saved again.
    gm().AddCubes(2);
    switch (c.note) {
    case Note::Paused:
        engine->notifyPause(true);
        break;
    case Note::Resumed:
        engine->notifyPause(false);
        break;
    case Note::FocusLost:
        engine->notifyFocus(false);
        break;
    case Note::FocusGained:
        engine->notifyFocus(true);
        break;
    }
    EXPECT_EQ(events("gameOver").size(), c.sendsGameOver ? 1u : 0u);
    EXPECT_EQ(engine->time().timeScale, c.pausedAfter ? 0.f : 1.f);
    EXPECT_EQ(gm().pauseScreen->activeSelf(), c.pausedAfter);
    EXPECT_EQ(player().pause, c.pausedAfter);
    EXPECT_FALSE(gm().pause) << "the pause button's toggle is not touched";
    if (c.pausedAfter) {
        ASSERT_TRUE(saved());
        EXPECT_EQ(saved()->cubes, 5) << "the pause saved";
    }
}

INSTANTIATE_TEST_SUITE_P(System, Notifications, ::testing::ValuesIn(kNoteCases));

// Whatever paused the game (the player, the system, a lost focus), focus
// never resumes it: it waits, overlay shown, and one press of Resume goes on.
struct PauseSequence {
    const char* what;
    // The letters are played from left to right with a frame after each, so the order in the
    // string is the order in which the game sees the events.
    const char* script; // B pause button, P system pause, R system resume, L focus lost, G focus gained
};

void PrintTo(const PauseSequence& c, std::ostream* os) { *os << c.what; }

// Every row must end paused. In "PLGR" the last event is a system resume, and that too leaves the
// game waiting.
const PauseSequence kPauseSequences[] = {
    {"the player paused, focus lost and gained", "BLG"},
    {"the player paused, focus gained", "BG"},
    {"the player paused, to the background and back", "BLPRG"},
    {"to the background and back, focus last", "LPRG"},
    {"to the background and back, resume last", "PLGR"},
    {"focus lost while playing", "L"},
    {"focus lost and gained while playing", "LG"},
};

class PauseSequences : public Run, public ::testing::WithParamInterface<PauseSequence> {};

TEST_P(PauseSequences, StayPausedUntilTheResumeButton) {
    const PauseSequence& c = GetParam();
    loadGame();
    frames(10);
    for (const char* op = c.script; *op; ++op) {
        // notifyByLetter() sends the system's letters and returns false for others, which leaves B
        // to be played here as a tap on the real button.
        if (!notifyByLetter(*op) && *op == 'B') tap(*scene().find("Pause Button"));
        frames(1);
    }
    frames(30);
    EXPECT_TRUE(paused()) << c.what;
    tap(*scene().find("Resume Button"));
    EXPECT_TRUE(running()) << "one press of Resume";
    // After a system pause the flag is already false, so Resume must clear it and not flip it. A
    // flag left true would use up the next tap on Pause just to turn itself off.
    EXPECT_FALSE(gm().pause);
    tap(*scene().find("Pause Button"));
    EXPECT_TRUE(paused()) << "the pause button still pauses at the first press";
}

INSTANTIATE_TEST_SUITE_P(System, PauseSequences, ::testing::ValuesIn(kPauseSequences));

TEST_F(Run, QuittingSendsTheGameOverEventAndSavesAsNotARestart) {
    loadGame();
    gm().AddScore(1);
    crashRocket();
    ASSERT_TRUE(saved()->isRestart);
    // The save and the event are checked with no frame in between, so the quit handler has to
    // finish both within this call.
    engine->notifyQuit();
    EXPECT_FALSE(saved()->isRestart);
    ASSERT_EQ(events("gameOver").size(), 1u);
    EXPECT_EQ(events("gameOver")[0]["score"], 1);
}

} // namespace
