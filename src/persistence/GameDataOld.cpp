/*
 * Keeps the best score and cube balance in the preference store. On start the stored values are
 * loaded and the best score is handed to the scene's GameManager; later changes go to the store at
 * once but are flushed to storage only by Save.
 */
#include "persistence/GameDataOld.h"

#include "flow/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/storage/PreferenceStore.h"

namespace game {

bool GameDataOld::isRestart = false;

void GameDataOld::start() {
    if (eng::GameObject* holder = scene().find("GameManager")) gamemanager = holder->getComponent<GameManager>();

    eng::PreferenceStore& store = eng::PreferenceStore::shared();
    // An absent key leaves the member at its present value, 0 by default.
    if (store.HasKey(kHighscoreKey)) highscore = store.GetInt(kHighscoreKey);
    if (store.HasKey(kCubesKey)) cubes = store.GetInt(kCubesKey);

    // Runs after the load above, so the run receives the stored score.
    if (GameManager* run = gamemanager.get())
        run->setHighScore(highscore);
    else
        eng::Log::warning("GameDataOld: no GameManager on a scene object named \"GameManager\"");
}

void GameDataOld::SetHighScore(int amount) {
    highscore = amount;
    eng::PreferenceStore::shared().SetInt(kHighscoreKey, highscore);
}

void GameDataOld::AddCubes(int amount) {
    // Wraps like the 32-bit counter it stands for instead of overflowing.
    cubes = static_cast<std::int32_t>(static_cast<std::uint32_t>(cubes) + static_cast<std::uint32_t>(amount));
    eng::PreferenceStore::shared().SetInt(kCubesKey, cubes);
}

int GameDataOld::getCubeCount() const { return eng::PreferenceStore::shared().GetInt(kCubesKey); }

void GameDataOld::Save() { eng::PreferenceStore::shared().Save(); }

} // namespace game
