#include "persistence/StatisticsManager.h"

#include <nlohmann/json.hpp>

#include "persistence/SaveSystem.h"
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
    total_score = data.total_score;
    total_cubes = data.total_cubes;
    total_deaths_platform = data.total_deaths_platform;
    total_deaths_asteroids = data.total_deaths_asteroids;
    total_deaths_moon = data.total_deaths_moon;
    total_run_out_of_fuel = data.total_run_out_of_fuel;
    total_fuel_cans_used = data.total_fuel_cans_used;
    total_magnet_used = data.total_magnet_used;
    total_immunity_used = data.total_immunity_used;
    total_lasers_used = data.total_lasers_used;
}

void StatisticsManager::writeReport(nlohmann::json& game) const {
    if (instance.get() != &gameObject()) return;
    game["statistics"] = {
        {"total_score", total_score},
        {"total_cubes", total_cubes},
        {"total_deaths_platform", total_deaths_platform},
        {"total_deaths_asteroids", total_deaths_asteroids},
        {"total_deaths_moon", total_deaths_moon},
        {"total_run_out_of_fuel", total_run_out_of_fuel},
        {"total_fuel_cans_used", total_fuel_cans_used},
        {"total_magnet_used", total_magnet_used},
        {"total_immunity_used", total_immunity_used},
        {"total_lasers_used", total_lasers_used},
    };
}

} // namespace game
