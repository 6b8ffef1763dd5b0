#include "persistence/StatisticsManager.h"

#include <nlohmann/json.hpp>

#include "persistence/SaveSystem.h"
#include "persistence/StatisticsFields.h"
#include "platform/core/Scene.h"

namespace game {

eng::Ref<eng::GameObject> StatisticsManager::instance;

void StatisticsManager::start() {
    if (!instance)
        instance = &gameObject();
    else if (instance.get() != &gameObject())
        scene().destroy(gameObject());
    gameObject().setSurvivesSceneLoad(true);
    LoadStatistics();
}

void StatisticsManager::LoadStatistics() {
    const std::optional<GameData> record = SaveSystem::LoadGameData();
    if (!record) return;
    const GameData& data = record->GetData();
    copyStatistics(data, *this);
}

void StatisticsManager::writeReport(nlohmann::json& game) const {
    if (instance.get() != &gameObject()) return;
    nlohmann::json counters = nlohmann::json::object();
    forEachStatistic(*this, [&counters](const char* name, std::int32_t value) { counters[name] = value; });
    game["statistics"] = std::move(counters);
}

} // namespace game
