/*
 * Runs the state of one play session: score, cubes, pause, game over, continue, and the leaving or
 * restarting of the scene. awake loads the saved record and start looks up the scene's objects;
 * after that, button, ad and application events call in and change the shared flags. Changes last
 * beyond the scene through SaveData, so flags are set before it and scenes are loaded after it.
 * Most collaborators are optional, and a missing one turns its step into nothing.
 */
#include "flow/GameManager.h"

#include <nlohmann/json.hpp>

#include "ads/AdsManager.h"
#include "ads/RewardedAdsManager.h"
#include "audio/AudioManager.h"
#include "audio/VolumeText.h"
#include "flow/FloatingText.h"
#include "flow/GameOverUIManager.h"
#include "flow/UImanager.h"
#include "hazards/AsteroidManager.h"
#include "persistence/Counters.h"
#include "persistence/DataManager.h"
#include "persistence/SaveSystem.h"
#include "persistence/StatisticsManager.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/AnalyticsService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rocket/CustomDragRotate.h"
#include "rocket/Player.h"
#include "world/PlatformManager.h"

namespace game {
namespace {

// Null when the object is missing or has no text component; users of the labels test for that
// before writing.
eng::Text* labelNamed(const eng::Scene& scene, const char* name) {
    eng::GameObject* o = scene.find(name);
    return o ? o->getComponent<eng::Text>() : nullptr;
}

} // namespace

void GameManager::awake() {
    if (pauseScreen) pauseScreen->setActive(false);
    pause = false;
    // Must come before the tutorial check, since tutorial_done is read from the record.
    LoadData();
    data_manager = scene().findObjectOfType<DataManager>();
    if (!tutorial_done && ui) ui->ShowTutorial();
    eng::Log::info("Volume: " + volumeText(eng::AudioDevice::masterVolume()));
}

void GameManager::start() {
    startedSpawning = false;
    rocket = scene().findWithTag("Player");
    textScore = labelNamed(scene(), "Score");
    textHighscore = labelNamed(scene(), "HighScore");
    textCubes = labelNamed(scene(), "CubeCount");
    stats = scene().findObjectOfType<StatisticsManager>();
    textlibrary = std::make_shared<TextLibrary>();
    textlibrary->initTextLibrary();
    // The cube label is written here and in AddCubes, not every frame as the two score labels are.
    if (textCubes) textCubes->text = std::to_string(cubes);
    // The time scale is global, so a scene loaded from a paused game would otherwise start frozen.
    eng::Time::setTimeScale(1);
}

void GameManager::update(float) {
    if (textScore) textScore->text = std::to_string(score);
    if (textHighscore) textHighscore->text = "Best: \n" + std::to_string(highscore);
}

void GameManager::AddScore(int amount) {
    score = addWithinLimits(score, amount);
    // The best score rises together with the score, so the label shows a new record during the run
    // and GameOver has nothing left to compare.
    if (score > highscore) highscore = score;
    if (stats) countOne(stats->total_score);
}

void GameManager::AddCubes(int amount) {
    cubes = addWithinLimits(cubes, amount);
    if (textCubes) textCubes->text = std::to_string(cubes);
    // A zero or negative amount still goes into the balance but leaves the statistic alone.
    if (amount >= 1 && stats) countOne(stats->total_cubes);
}

void GameManager::AddMaxAsteroidCount(int value) {
    if (asteroidManager) asteroidManager->AddMaxAsteroidCount(value);
}

// Shows the verdict once the run's state is saved and the play field's own buttons and messages
// are cleared away.
void GameManager::GameOver() {
    isGameOver = true;
    didExplode = true;
    isRestart = true;
    SaveData();
    // A run without a point gets no offer to continue: marking the continue as used makes
    // ActivateFirst receive true, just as after a second crash.
    if (score == 0) IsContinueUsed = true;
    // A wreck never leaves the landing zone it crashed in (a switched-off
    // collider sends no leave), so the zone would leave its buttons up.
    if (ui) ui->HidePlatformButtonsNow();
    clearFloatingTexts(); // a "Free fuel" left over would read as part of the verdict
    if (gameOverUIManager) gameOverUIManager->ActivateFirst(IsContinueUsed);
}

// Brings the same rocket back for one more try. The order matters: the rocket is moved first, the
// rocks around its new position are cleared next, and only then is it switched on and stopped.
void GameManager::ContinueGame() {
    SaveData();
    isGameOver = false;
    // The next GameOver passes this on, so a run is continued once at most until ResetGame clears
    // it.
    IsContinueUsed = true;
    if (gameOverUIManager) gameOverUIManager->Deactivate();
    if (platformManager) platformManager->RespawnRocketOnNextPlatform();
    // A rock that drifted onto the platform meanwhile would end the run the
    // player has just watched a video for.
    if (asteroidManager && rocket)
        asteroidManager->DestroyAsteroidsNear(rocket->transform().position().xy(), continueClearance);
    if (rocket) rocket->setActive(true);
    // The crash's motion would destroy the rocket again on its first step.
    if (rocket)
        if (auto* p = rocket->getComponent<Player>()) p->PutAtRest();
}

void GameManager::ResetGame() {
    // Recorded before the flags are reset, so the event still tells whether this run used its
    // continue.
    AnalyticsGameOver();
    isGameOver = false;
    isRestart = true;
    IsContinueUsed = false;
    SaveData();
    eng::Engine::current().loadScene("Game");
}

void GameManager::GoToMenu() {
    AnalyticsGameOver();
    // Leaving from the pause screen would otherwise carry a time scale of 0 into the menu.
    eng::Time::setTimeScale(1);
    isRestart = false;
    SaveData();
    eng::Engine::current().loadScene("Menu");
}

void GameManager::GameFinish() { AnalyticsGameOver(); }

// Calls made while a spawn is already waiting are ignored; the flag opens again when the routine
// ends.
void GameManager::SpawnRocket() {
    if (startedSpawning) return;
    startedSpawning = true;
    startRoutine(spawnRocketLater());
}

eng::Routine GameManager::spawnRocketLater() {
    co_await eng::WaitSeconds{3.5};
    // Read after the wait, so a spawn point that moved meanwhile counts where it is now; without
    // one the rocket appears at the world's origin.
    eng::Vec3 at = spawn ? spawn->transform().position() : eng::Vec3{};
    if (rocketPrefab) scene().instantiate(rocketPrefab, at, 0, nullptr);
    startedSpawning = false;
}

// Flips the player's own pause flag. Pause and Resume leave that flag alone, because the system's
// events call Pause directly.
void GameManager::PauseGameSwitch() {
    bool was = pause;
    pause = !pause;
    if (!was)
        Pause();
    else
        Resume();
}

void GameManager::Pause() {
    SaveData();
    if (pauseScreen) pauseScreen->setActive(true);
    eng::Time::setTimeScale(0);
    if (rocket)
        if (auto* p = rocket->getComponent<Player>()) p->Pause();
}

void GameManager::Resume() {
    if (pauseScreen) pauseScreen->setActive(false);
    eng::Time::setTimeScale(1);
    if (rocket)
        if (auto* p = rocket->getComponent<Player>()) p->Resume();
}

// Has to end both kinds of pause. One made by the switch goes back through it, or the flag would
// stay true and the next press would resume instead of pausing; one made by the system left the
// flag false and needs just Resume.
void GameManager::ResumeFromOverlay() {
    if (pause)
        PauseGameSwitch();
    else
        Resume();
}

void GameManager::onApplicationPause(bool paused) {
    if (paused && isGameOver) AnalyticsGameOver();
    // Runs for both values of `paused`, so coming back from the background also lands on the pause
    // screen.
    Pause();
}

// Focus never resumes: a game the player or the system paused stays paused
// until the player resumes it. Losing focus pauses, so the run never goes on unseen.
void GameManager::onApplicationFocus(bool focused) {
    if (!focused) Pause();
}

void GameManager::onApplicationQuit() {
    isRestart = false;
    AnalyticsGameOver();
    SaveData();
}

void GameManager::LoadData() {
    std::optional<GameData> record = SaveSystem::LoadGameData();
    // Without a record, as on a first launch, the members keep the values they had.
    if (!record) return;
    score = 0;
    isRestart = record->isRestart;
    highscore = record->highScore;
    cubes = record->cubes;
    isRocketRotationClockWise = record->isRocketRotationClockWise;
    tutorial_done = record->tutorial_done;
    // Brings the control into line with the loaded flag; SwitchRocketControlls later flips both,
    // so they must start out equal.
    if (customDragRotate) customDragRotate->SetRotation(isRocketRotationClockWise);
}

void GameManager::SaveData() {
    // data_manager is found in awake after loading, so a call before that writes nothing.
    if (data_manager) data_manager->SaveData();
}

// Clears the values in memory alone; the stored record stays as it was until the next SaveData.
// The tutorial and rotation settings are kept.
void GameManager::NulifyData() {
    isRestart = false;
    score = 0;
    highscore = 0;
    cubes = 0;
    timesBonusCubesWatched = 0;
}

void GameManager::SwitchRocketControlls() {
    isRocketRotationClockWise = !isRocketRotationClockWise;
    if (customDragRotate) customDragRotate->SwitchRotation();
}

void GameManager::SetRocketControlls(bool clockwise) {
    if (customDragRotate) customDragRotate->SetRotation(clockwise);
}

void GameManager::SetAdSourceContinue() { SetAdSource(Info::Source::Continue); }
void GameManager::SetAdSourceBonusCubes() { SetAdSource(Info::Source::BonusCubes); }

void GameManager::SetAdSource(Info::Source source) {
    if (auto* rewarded = scene().findObjectOfType<RewardedAdsManager>()) rewarded->SetSource(source);
}

void GameManager::LoadRewardedAd() {
    if (auto* rewarded = scene().findObjectOfType<RewardedAdsManager>()) rewarded->LoadAd();
}

void GameManager::ShowRewardedAd() {
    if (auto* rewarded = scene().findObjectOfType<RewardedAdsManager>()) rewarded->ShowAd();
}

AdsManager* GameManager::findAds() {
    // A found manager is kept for later calls, while a failed search is tried again next time.
    if (!ads)
        if (eng::GameObject* o = scene().find("AdManager")) ads = o->getComponent<AdsManager>();
    return ads.get();
}

void GameManager::AdsWatchClose() { findAds(); }
void GameManager::AdsErrorClose() { findAds(); }

void GameManager::AdsSuccessClose() {
    if (AdsManager* a = findAds()) a->SetActiveScreen(Info::AdScreens::Success, false);
}

void GameManager::HandleCubePress() {
    AddCubes(1);
    ads_success_cubes_pressed += 1;
    // Each press pays one cube, and the third unlocks the accept button. Accepting sets the count
    // back to 0, so the next reward takes three presses again.
    if (ads_success_cubes_pressed == 3 && button_accept_reward) button_accept_reward->interactable = true;
}

void GameManager::HandleAcceptRewardCubes() {
    ads_success_cubes_pressed = 0;
    if (button_accept_reward) button_accept_reward->interactable = false;
}

void GameManager::PlaySound(std::string_view name) { AudioManager::PlayIn(scene(), name); }

void GameManager::SpawnFloatingText(const std::string& message) {
    eng::GameObject* parent = scene().findWithTag("Floating text spawn");
    if (!floatingText) return;
    eng::GameObject& copy = scene().instantiate(floatingText, {}, 0, parent ? &parent->transform() : nullptr);
    copy.transform().setLocalPosition({0, 0, 0});
    // Set straight after the copy is made, because the message must be in place before its first
    // frame tick.
    if (auto* text = copy.getComponent<FloatingText>()) text->message = message;
}

void GameManager::clearFloatingTexts() {
    // Reaches the messages through their parent, the tagged object SpawnFloatingText hangs them
    // on.
    if (eng::GameObject* spawn = scene().findWithTag("Floating text spawn"))
        for (eng::Transform* message : spawn->transform().children())
            scene().destroy(message->gameObject());
}

void GameManager::AnalyticsGameOver() {
    eng::AnalyticsService::shared().recordEvent("gameOver", {{"score", score},
                                                             {"isContinueUsed", IsContinueUsed},
                                                             {"highscore", highscore},
                                                             {"cubes", cubes},
                                                             {"timesUsedBonusCubesReward", timesBonusCubesWatched},
                                                             {"didExplode", didExplode}});
}

void GameManager::AnalyticsRewardedAdBonusCubes() {
    eng::AnalyticsService::shared().recordEvent("rewardedVideoBonusCubes",
                                                {{"score", score},
                                                 {"isContinueUsed", IsContinueUsed},
                                                 {"highscore", highscore},
                                                 {"cubes", cubes},
                                                 {"timesUsedBonusCubesReward", timesBonusCubesWatched}});
    eng::Log::info("Analytics, gameOver");
}

void GameManager::writeReport(nlohmann::json& game) const {
    nlohmann::json run;
    run["score"] = score;
    run["bestScore"] = highscore;
    run["cubes"] = cubes;
    const char* state = "playing";
    // Game over is tested first, so it wins over a pause on top of it. A pause needs both a
    // stopped clock and a visible pause screen; a time scale of 0 alone still reads "playing".
    if (isGameOver)
        state = IsContinueUsed ? "over final" : "over with continue offered";
    else if (eng::Time::timeScale() == 0 && pauseScreen && pauseScreen->activeSelf())
        state = "paused";
    run["state"] = state;
    run["isGameOver"] = isGameOver;
    run["isContinueUsed"] = IsContinueUsed;
    run["didExplode"] = didExplode;
    run["tutorialDone"] = tutorial_done;
    run["rotationClockwise"] = isRocketRotationClockWise;
    game["run"] = std::move(run);
    // An exploded rocket is inactive and reports nothing itself.
    if (rocket && !rocket->activeInHierarchy())
        if (auto* p = rocket->getComponent<Player>()) p->writeReport(game);
}

} // namespace game
