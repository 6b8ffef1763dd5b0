#pragma once
// The hub of the "Game" scene: the run's score, best score and cubes, game
// over, continue, restart and pause, and the entry point through which the
// scene's buttons reach ads, sounds and floating messages.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "flow/Info.h"
#include "flow/TextLibrary.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"

namespace eng {
class Text;
class Button;
} // namespace eng

namespace game {

class GameOverUIManager;
class AsteroidManager;
class PlatformManager;
class DataManager;
class StatisticsManager;
class CustomDragRotate;
class UImanager;
class AdsManager;

class GameManager : public eng::Component {
public:
    bool pause = false;
    float chanceForShop = 0;     // editor-set
    float chanceForSponsor = 0;  // editor-set
    float continueClearance = 0; // editor-set: rocks this near the rocket go on a continue
    eng::Template rocketPrefab;  // editor-set
    eng::Ref<eng::GameObject> rocket;
    eng::Ref<eng::GameObject> spawn;               // editor-set
    eng::Ref<GameOverUIManager> gameOverUIManager; // editor-set
    eng::Ref<AsteroidManager> asteroidManager;     // editor-set
    eng::Ref<PlatformManager> platformManager;     // editor-set
    eng::Ref<eng::GameObject> pauseScreen;         // editor-set
    eng::Template floatingText;                    // editor-set
    eng::Ref<DataManager> data_manager;
    eng::Ref<StatisticsManager> stats;
    eng::Ref<UImanager> ui; // editor-set
    eng::Ref<AdsManager> ads;
    eng::Ref<eng::Text> textScore;
    eng::Ref<eng::Text> textHighscore;
    eng::Ref<eng::Text> textCubes;
    bool startedSpawning = false;
    bool isRestart = false;
    std::int32_t score = 0;
    bool IsContinueUsed = false;
    bool tutorial_done = false;
    bool isGameOver = false;
    bool didExplode = false;
    std::int32_t highscore = 0;
    std::int32_t cubes = 0;
    std::int32_t timesBonusCubesWatched = 0;
    bool isRocketRotationClockWise = false;
    eng::Ref<CustomDragRotate> customDragRotate; // editor-set
    std::shared_ptr<TextLibrary> textlibrary;
    eng::Ref<eng::Button> button_accept_reward; // editor-set
    std::int32_t ads_success_cubes_pressed = 0;

    // Score and currency.
    void AddScore(int amount);
    void AddCubes(int amount);
    void AddMaxAsteroidCount(int value);
    void setScore(int value) { score = value; }
    int GetScore() const { return score; }
    void setHighScore(int value) { highscore = value; }
    int GetCubeCount() const { return cubes; }
    void ContinueUsed(bool used) { IsContinueUsed = used; }
    TextLibrary* GetTextLibrary() const { return textlibrary.get(); }
    void SetTutorialDone(bool done) { tutorial_done = done; }

    // End of run, continue, scene changes.
    void GameOver();
    void ContinueGame();
    void ResetGame();
    void GoToMenu();
    void GameFinish();
    void SpawnRocket();

    // Pause.
    void PauseGameSwitch();
    void Pause();
    void Resume();
    // The pause overlay's Resume: one press resumes, whoever paused.
    void ResumeFromOverlay();

    // Persistence and settings.
    void LoadData();
    void SaveData();
    void NulifyData();
    void SwitchRocketControlls();
    void SetRocketControlls(bool clockwise);

    // Advertisement entry points (scene buttons).
    void SetAdSourceContinue();
    void SetAdSourceBonusCubes();
    void SetAdSource(Info::Source source);
    void LoadRewardedAd();
    void ShowRewardedAd();
    void AdsWatchClose();
    void AdsErrorClose();
    void AdsSuccessClose();
    void HandleCubePress();
    void HandleAcceptRewardCubes();

    // Services.
    void PlaySound(std::string_view name);
    void SpawnFloatingText(const std::string& message);
    void AnalyticsGameOver();
    void AnalyticsRewardedAdBonusCubes();

    void awake() override;
    void start() override;
    void update(float dt) override;
    void onApplicationPause(bool paused) override;
    void onApplicationFocus(bool focused) override;
    void onApplicationQuit() override;
    void writeReport(nlohmann::json& game) const override;

private:
    eng::Routine spawnRocketLater();
    void clearFloatingTexts();
    AdsManager* findAds(); // by the name "AdManager" while `ads` is empty
};

} // namespace game
