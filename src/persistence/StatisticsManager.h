#pragma once
// Ten lifetime counters of the player's activity. Lives for the whole launch;
// the components that see an event raise the matching counter directly.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class StatisticsManager : public eng::Component {
public:
    // Scene object of the first statistics manager; later copies destroy themselves.
    static eng::Ref<eng::GameObject> instance;

    std::int32_t total_score = 0;
    std::int32_t total_cubes = 0;
    std::int32_t total_deaths_platform = 0;
    std::int32_t total_deaths_asteroids = 0;
    std::int32_t total_deaths_moon = 0;
    std::int32_t total_run_out_of_fuel = 0;
    std::int32_t total_fuel_cans_used = 0;
    std::int32_t total_magnet_used = 0;
    std::int32_t total_immunity_used = 0;
    std::int32_t total_lasers_used = 0;

    // Copies the ten counters from the save record, when there is one.
    void LoadStatistics();

    void start() override;
    void writeReport(nlohmann::json& game) const override;
};

} // namespace game
