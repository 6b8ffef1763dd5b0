// Counters loaded at the largest int32 stop there: one more point, cube,
// fuel can, power-up or crash leaves them at 2147483647, in play and in the file.
#include "support/GameFixture.h"

#include <limits>

#include "hazards/AsteroidManager.h"
#include "persistence/StatisticsFields.h"
#include "powerups/PowerUpLaser.h"
#include "powerups/PowerUpManager.h"

namespace {

using testing_support::GameFixture;

// Loading every counter at this value turns one more step into the test: a signed 32-bit add that
// wrapped would show as -2147483648, while one that stops shows this same number again.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Ten counters, each at the largest value.
struct AllAtMax {
    // The member names match the counters of GameData, which lets copyStatistics take this struct
    // as its source in SetUp.
    std::int32_t total_score = kMax, total_cubes = kMax, total_deaths_platform = kMax, total_deaths_asteroids = kMax,
                 total_deaths_moon = kMax, total_run_out_of_fuel = kMax, total_fuel_cans_used = kMax,
                 total_magnet_used = kMax, total_immunity_used = kMax, total_lasers_used = kMax;
};

// The power-up entry point, counting into the run's statistics.
game::PowerUpManager& powerUpsOf(game::GameManager& run) {
    // Each call adds another component to the run's object, so a case calls this once and keeps
    // the reference.
    auto& powerUps = run.gameObject().addComponent<game::PowerUpManager>();
    // Linked by hand to the scene's StatisticsManager, so an activation reaches the counters that
    // the checks read afterwards.
    powerUps.stats = run.scene().findObjectOfType<game::StatisticsManager>();
    return powerUps;
}

class CounterLimits : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        game::GameData full;
        // The best score and the cube balance are not among the ten statistics, so copyStatistics
        // leaves them to be set here.
        full.highScore = kMax;
        full.cubes = kMax;
        full.master_volume = 1;
        game::copyStatistics(AllAtMax{}, full);
        // A fatal failure in SetUp makes the test framework skip the test body, so no case runs
        // without the full record on disk.
        ASSERT_TRUE(game::SaveSystem::SaveData(full));
    }
};

TEST_F(CounterLimits, StopAtTheLargestValueInsteadOfWrapping) {
    struct Case {
        const char* what;
        const char* block; // what the rocket is crashed into afterwards, or nothing
        // Left empty for the crash cases. Calling an empty std::function throws, hence the check
        // before the call in the loop.
        std::function<void(game::GameManager&, game::Fuel&)> act;
    };
    const Case cases[] = {
        {"a point", nullptr, [](game::GameManager& run, game::Fuel&) { run.AddScore(1); }},
        {"a cube", nullptr, [](game::GameManager& run, game::Fuel&) { run.AddCubes(1); }},
        {"a fuel can", nullptr,
         [](game::GameManager&, game::Fuel& fuel) {
             // The can is added first so that there is one to consume; the counter at stake is
             // total_fuel_cans_used.
             fuel.AddFuelCan();
             fuel.ConsumeFuelCan();
         }},
        {"a repeller and a shield switched on", nullptr,
         [](game::GameManager& run, game::Fuel&) {
             game::PowerUpManager& powerUps = powerUpsOf(run);
             powerUps.ActivateMagnet();
             powerUps.ActivateImmunity();
         }},
        {"a laser press", nullptr,
         [](game::GameManager& run, game::Fuel&) {
             eng::Scene& s = run.scene();
             auto& rocks = s.createObject("AsteroidManager").addComponent<game::AsteroidManager>();
             rocks.list.emplace_back(&s.createObject("Asteroid far off"));
             rocks.list.back()->transform().setPosition({500, 0, 0}); // out of range: counted, not shot
             auto& laser = s.createObject("Laser").addComponent<game::PowerUpLaser>();
             laser.asteroid_manager = &rocks;
             laser.charges = 1;
             laser.isActive = true;
             game::PowerUpManager& powerUps = powerUpsOf(run);
             // The link has to exist before ActivateLaser, and the laser already has its asteroid
             // list, one charge and its active flag by then.
             powerUps.laser = &laser;
             powerUps.ActivateLaser();
         }},
        {"a crash on a platform", "Platform", {}},
        {"a crash on a moon", "Moon", {}},
        {"a crash on an asteroid", "Asteroid", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The block sits in the same place in every case and only its name differs. The name tells
        // a platform, moon or asteroid crash apart, and cases without a crash get a neutral
        // "Floor".
        loadRig({0, 0}, [&c](eng::Scene& s, eng::GameObject&) {
            addBlock(s, c.block ? c.block : "Floor", {0, -1.2f}, {4, 0.5f});
        });
        // Shows that the rig really loaded the full record. Starting from 0, the later checks
        // would fail for a reason that has nothing to do with the limit.
        ASSERT_EQ(gm().cubes, kMax);
        if (c.act) c.act(gm(), fuel());
        if (c.block) crashRocket();
        frames(2);
        EXPECT_EQ(gm().cubes, kMax);
        EXPECT_EQ(gm().highscore, kMax);
        // Compares all ten counters, not just the one the case touches, so a step that disturbs a
        // neighbouring counter fails too.
        game::forEachStatistic(stats(), [](const char* name, std::int32_t value) { EXPECT_EQ(value, kMax) << name; });

        // Saved explicitly, so the file is checked after the step and not as SetUp wrote it.
        gm().SaveData();
        const std::optional<game::GameData> file = saved();
        ASSERT_TRUE(file);
        EXPECT_EQ(file->cubes, kMax);
        game::forEachStatistic(*file, [](const char* name, std::int32_t value) { EXPECT_EQ(value, kMax) << name; });
    }
}

} // namespace
