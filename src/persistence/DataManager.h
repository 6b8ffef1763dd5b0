#pragma once
// Holds the persistent values between saves, gathers them from the live
// components before each save and applies the master volume when it loads.
// Lives for the whole launch.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class DataManager : public eng::Component {
public:
    // Scene object of the first data manager; later copies destroy themselves.
    static eng::Ref<eng::GameObject> instance;

    bool isRestart = false;
    std::int32_t score = 0;
    std::int32_t highscore = 0;
    std::int32_t cubes = 0;
    bool tutorial_done = false;
    bool isRocketRotationClockWise = false;
    float master_volume = 0;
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

    void LoadData();
    void SaveData();
    void GetDataFromGame();
    void NulifyData();
    void SwitchRocketControlls();

    void awake() override;
    void writeReport(nlohmann::json& game) const override;
};

} // namespace game
