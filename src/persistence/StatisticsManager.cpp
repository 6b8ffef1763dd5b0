/*
 * Fills the lifetime counters from the save record at start and adds them to the JSON report.
 * start() claims the shared instance before loading, and writeReport compares against it, so a
 * duplicate manager adds nothing.
 */
#include "persistence/StatisticsManager.h"

#include <nlohmann/json.hpp>

#include "persistence/SaveSystem.h"
#include "persistence/StatisticsFields.h"
#include "platform/core/Scene.h"
#include "platform/core/SingleInstance.h"

namespace game {

eng::Ref<eng::GameObject> StatisticsManager::instance;

void StatisticsManager::start() {
    eng::claimSingleInstance(instance, gameObject());
    LoadStatistics();
}

void StatisticsManager::LoadStatistics() {
    const std::optional<GameData> record = SaveSystem::LoadGameData();
    // Without a record the counters keep their present values.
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
