#include "persistence/DataManager.h"

#include <nlohmann/json.hpp>

#include "audio/AudioManager.h"
#include "audio/VolumeText.h"
#include "flow/GameManager.h"
#include "persistence/SaveSystem.h"
#include "persistence/StatisticsFields.h"
#include "persistence/StatisticsManager.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SingleInstance.h"

namespace game {

eng::Ref<eng::GameObject> DataManager::instance;

// The claim must come before the load, because LoadData compares `instance` with this object.
void DataManager::awake() {
    // The first one of the launch tidies up after saves that a kill cut short.
    if (eng::claimSingleInstance(instance, gameObject())) SaveSystem::removeStaleTemporaryFiles();
    // A copy on its way out loads too, into itself only.
    LoadData();
}

void DataManager::LoadData() {
    const std::optional<GameData> record = SaveSystem::LoadGameData();
    if (!record) return;
    const GameData& data = record->GetData();
    score = 0;
    isRestart = data.isRestart;
    highscore = data.highScore;
    cubes = data.cubes;
    tutorial_done = data.tutorial_done;
    isRocketRotationClockWise = data.isRocketRotationClockWise;
    master_volume = data.master_volume;
    // A damaged volume plays at full volume, as a first launch does, rather
    // than leaving the game silent with no clue why.
    if (!(master_volume >= 0.0f && master_volume <= 1.0f)) {
        const float repaired = 1.0f;
        eng::Log::warning("Save file holds a master volume outside 0 … 1 (" + volumeText(master_volume) + "); using " +
                          volumeText(repaired));
        master_volume = repaired;
    }

    // A copy on its way out leaves the volume alone: the player may have
    // changed it since the last save, and the scene load must not undo that.
    if (instance.get() == &gameObject()) {
        if (AudioManager* audio = scene().findObjectOfType<AudioManager>())
            audio->SetVolume(master_volume);
        else
            eng::Log::warning("No AudioManager in the scene: the saved master volume is not applied");
    }

    copyStatistics(data, *this);
}

void DataManager::GetDataFromGame() {
    if (const AudioManager* audio = scene().findObjectOfType<AudioManager>())
        master_volume = audio->volume;
    else
        eng::Log::warning("No AudioManager in the scene: the master volume is saved as last loaded");

    // Without a GameManager in the scene these members stay as they are, and a save writes them
    // back.
    if (const GameManager* run = scene().findObjectOfType<GameManager>()) {
        isRestart = run->isRestart;
        score = run->score;
        highscore = run->highscore;
        cubes = run->cubes;
        tutorial_done = run->tutorial_done;
        isRocketRotationClockWise = run->isRocketRotationClockWise;
    }

    if (const StatisticsManager* stats = scene().findObjectOfType<StatisticsManager>()) {
        copyStatistics(*stats, *this);
    }
}

void DataManager::SaveData() {
    GetDataFromGame();
    SaveSystem::SaveData(*this);
}

// Changes memory only; settings and lifetime counters stay, and the file is untouched until a
// save.
void DataManager::NulifyData() {
    isRestart = false;
    score = 0;
    highscore = 0;
    cubes = 0;
}

void DataManager::SwitchRocketControlls() {
    isRocketRotationClockWise = !isRocketRotationClockWise;
    SaveData();
}

void DataManager::writeReport(nlohmann::json& game) const {
    if (instance.get() != &gameObject()) return;
    game["saveFile"] = SaveSystem::path();
}

} // namespace game
