#pragma once
// The save record: everything that survives a restart of the application.
// The members are in file order; their names are the names in the file.
#include <cstdint>
#include <string>

namespace game {

struct GameData {
    static constexpr const char* kCurrentVersion = "1.0.8";

    GameData() = default;

    // Copies the persistent values of a manager that holds them under the same
    // names (the best score as `highscore`), stamping the current version.
    template <class Manager>
    requires requires(const Manager& m) {
        m.isRestart;
        m.score;
        m.highscore;
        m.cubes;
        m.tutorial_done;
        m.isRocketRotationClockWise;
        m.master_volume;
        m.total_score;
        m.total_cubes;
        m.total_deaths_platform;
        m.total_deaths_asteroids;
        m.total_deaths_moon;
        m.total_run_out_of_fuel;
        m.total_fuel_cans_used;
        m.total_magnet_used;
        m.total_immunity_used;
        m.total_lasers_used;
    }
    explicit GameData(const Manager& manager)
        : isRestart(manager.isRestart), score(manager.score), highScore(manager.highscore), cubes(manager.cubes),
          tutorial_done(manager.tutorial_done), isRocketRotationClockWise(manager.isRocketRotationClockWise),
          master_volume(manager.master_volume), total_score(manager.total_score), total_cubes(manager.total_cubes),
          total_deaths_platform(manager.total_deaths_platform), total_deaths_asteroids(manager.total_deaths_asteroids),
          total_deaths_moon(manager.total_deaths_moon), total_run_out_of_fuel(manager.total_run_out_of_fuel),
          total_fuel_cans_used(manager.total_fuel_cans_used), total_magnet_used(manager.total_magnet_used),
          total_immunity_used(manager.total_immunity_used), total_lasers_used(manager.total_lasers_used) {}

    GameData& GetData() { return *this; }
    const GameData& GetData() const { return *this; }

    bool operator==(const GameData&) const = default;

    std::string version = kCurrentVersion; // written as is, never examined when read
    bool isRestart = false;
    std::int32_t score = 0;
    std::int32_t highScore = 0;
    std::int32_t cubes = 0;
    bool tutorial_done = false;
    bool isRocketRotationClockWise = false;
    float master_volume = 0.0f;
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
};

} // namespace game
