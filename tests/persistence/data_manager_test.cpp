// The services that live for the whole launch, driven through real scene
// loads: one copy of each survives, the save file carries the run from one
// launch to the next, and a damaged file never stops a launch.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>

#include <sys/wait.h>
#include <unistd.h>

#include "audio/AudioManager.h"
#include "audio/SoundNames.h"
#include "persistence/DataManager.h"
#include "persistence/GameDataCodec.h"
#include "persistence/LaunchFixture.h"
#include "persistence/SaveStreams.h"
#include "persistence/SaveSystem.h"
#include "persistence/StatisticsManager.h"

using game::AudioManager;
using game::DataManager;
using game::GameData;
using game::GameManager;
using game::StatisticsManager;
using testing_support::LaunchFixture;

namespace {

// Ten counters with distinct values, so a swapped pair shows.
GameData recordWithEverySlotDistinct() {
    // The total_ counters run from 101 to 110 in the order counters() lists them, so a mismatch in
    // a failure message points straight at the slot. The volume 0.375 is 3/8, which a float holds
    // exactly.
    GameData d;
    d.isRestart = true;
    d.score = 77;
    d.highScore = 41;
    d.cubes = 13;
    d.tutorial_done = true;
    d.isRocketRotationClockWise = true;
    d.master_volume = 0.375f;
    d.total_score = 101;
    d.total_cubes = 102;
    d.total_deaths_platform = 103;
    d.total_deaths_asteroids = 104;
    d.total_deaths_moon = 105;
    d.total_run_out_of_fuel = 106;
    d.total_fuel_cans_used = 107;
    d.total_magnet_used = 108;
    d.total_immunity_used = 109;
    d.total_lasers_used = 110;
    return d;
}

// Tests compare the vectors of the two overloads position by position, so both must list the
// counters in the same order. A new counter has to be added to both at the same place.
std::vector<std::int32_t> counters(const StatisticsManager& s) {
    return {s.total_score,         s.total_cubes,           s.total_deaths_platform, s.total_deaths_asteroids,
            s.total_deaths_moon,   s.total_run_out_of_fuel, s.total_fuel_cans_used,  s.total_magnet_used,
            s.total_immunity_used, s.total_lasers_used};
}
std::vector<std::int32_t> counters(const GameData& s) {
    return {s.total_score,         s.total_cubes,           s.total_deaths_platform, s.total_deaths_asteroids,
            s.total_deaths_moon,   s.total_run_out_of_fuel, s.total_fuel_cans_used,  s.total_magnet_used,
            s.total_immunity_used, s.total_lasers_used};
}

// The base SetUp creates the engine but loads no scene. A test can therefore put a save file in
// place first and let the services read it when start() loads their scene.
class PersistentServicesTest : public LaunchFixture {};

// The file says volume 0.8 while the running launch is moved to 0.3. If the second scene's copies
// took over or applied what they load, the volume would jump back to 0.8 and the marks set below
// would be lost.
TEST_F(PersistentServicesTest, TheFirstOfEachSurvivorOutlivesTheCopyTheNextSceneBrings) {
    GameData saved;
    saved.master_volume = 0.8f;
    ASSERT_TRUE(game::SaveSystem::SaveData(saved));
    start("Menu");
    ASSERT_FLOAT_EQ(eng::AudioDevice::masterVolume(), 0.8f);
    // These references stay usable across the scene change only because the first objects survive
    // it.
    auto& data = the<DataManager>();
    auto& stats = the<StatisticsManager>();
    auto& audio = the<AudioManager>();
    // The high score of 9 and the laser count of 5 exist in memory only. A copy filled from the
    // file could not show them.
    data.highscore = 9;
    stats.total_lasers_used = 5;
    audio.SetVolume(0.3f); // changed in the menu, not saved yet

    struct Survivor {
        const char* object;
        eng::GameObject* first;
        // Counts the components alive at the moment of the call, so the same entry serves both
        // before and after the copies are removed.
        std::function<std::size_t()> copies;
        std::function<bool()> keptItsState;
    } survivors[] = {
        {"DataManager", &data.gameObject(),
         [&] {
             std::vector<DataManager*> v;
             scene().findObjectsOfType(v);
             return v.size();
         },
         [&] { return data.highscore == 9; }},
        {"StatisticsManager", &stats.gameObject(),
         [&] {
             std::vector<StatisticsManager*> v;
             scene().findObjectsOfType(v);
             return v.size();
         },
         [&] { return stats.total_lasers_used == 5; }},
        {"AudioManager", &audio.gameObject(),
         [&] {
             std::vector<AudioManager*> v;
             scene().findObjectsOfType(v);
             return v.size();
         },
         [&] {
             // The exact float comparison works because 0.3f was stored as given, without
             // arithmetic. The sound list must also still have one entry per known name, with a
             // source on the first.
             return audio.volume == 0.3f && audio.sounds.size() == game::sound::all.size() && audio.sounds[0].source;
         }},
    };

    // Unlike loadSceneNow in start(), this only requests the load, which lets the test step
    // through the frames around it.
    engine->loadScene("Game");
    frames(1); // the load happens at the end of this frame: the copies now exist
    // Seeing two of each proves that the new scene did bring copies. Without this, the final count
    // of one would also pass if none had been created.
    for (const Survivor& s : survivors)
        EXPECT_EQ(s.copies(), 2u) << s.object;
    frames(1); // ... and are gone at the end of their first frame
    frames(1);
    for (const Survivor& s : survivors) {
        SCOPED_TRACE(s.object);
        EXPECT_EQ(s.copies(), 1u);
        EXPECT_EQ(scene().find(s.object), s.first) << "the first one is the one left";
        EXPECT_TRUE(s.keptItsState());
    }
    // The static instance must still refer to the survivor and not to the copy that has been
    // destroyed.
    EXPECT_EQ(DataManager::instance.get(), &data.gameObject());
    EXPECT_FLOAT_EQ(eng::AudioDevice::masterVolume(), 0.3f) << "the new scene's loading copy did not undo it";
}

TEST_F(PersistentServicesTest, ARunThatScoresEndsAndRestartsIsWhatTheNextLaunchLoads) {
    start("Game");
    EXPECT_TRUE(log.contains("Save file not found in " + savePath()));
    // A pointer, because the restart brings a new GameManager and it has to be looked up again.
    // The StatisticsManager survives the restart, so a reference is enough for it.
    auto* run = &the<GameManager>();
    auto& stats = the<StatisticsManager>();
    for (int i = 0; i < 3; ++i)
        run->AddScore(1);
    run->AddCubes(1);
    run->AddCubes(1);
    run->AddCubes(-1); // a purchase: spends, counts nothing
    run->SetTutorialDone(true);
    the<AudioManager>().SetVolume(0.25f);
    run->GameOver();
    // Raised directly on the surviving service, so at this point the crash exists only in memory.
    stats.total_deaths_asteroids += 1; // the rocket counts its crash after the game-over save
    // The restart saves again, and that second save is what brings the crash counted after
    // GameOver into the file.
    run->ResetGame();
    frames(3);

    const std::vector<std::uint8_t> bytes = testing_support::readBytes(savePath());
    // The stream takes 431 bytes besides the library name, so a change in its layout shows here
    // even if the codec can still read its own output.
    EXPECT_EQ(bytes.size(), 431 + game::GameDataCodec::kLibraryName.size());
    const std::optional<GameData> saved = game::SaveSystem::LoadGameData();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->version, "1.0.8");
    EXPECT_TRUE(saved->isRestart);
    EXPECT_EQ(saved->score, 3);
    EXPECT_EQ(saved->highScore, 3);
    EXPECT_EQ(saved->cubes, 1);
    EXPECT_TRUE(saved->tutorial_done);
    EXPECT_FLOAT_EQ(saved->master_volume, 0.25f);
    // Three single points give 3 and the two positive cube calls give 2. The purchase lowers only
    // the balance, 1 + 1 - 1 = 1, and the fourth slot holds the asteroid crash.
    EXPECT_EQ(counters(*saved), (std::vector<std::int32_t>{3, 2, 0, 1, 0, 0, 0, 0, 0, 0}));

    // The restarted run starts at 0 with the saved best and balance.
    run = &the<GameManager>();
    EXPECT_EQ(run->score, 0);
    EXPECT_EQ(run->highscore, 3);
    EXPECT_EQ(run->cubes, 1);

    // The data directory stays the same while the services go and the volume returns to 1.
    // Whatever the next scene shows of the old run must come from the file.
    newLaunch();
    EXPECT_FLOAT_EQ(eng::AudioDevice::masterVolume(), 1.0f);
    start("Menu");
    EXPECT_FLOAT_EQ(eng::AudioDevice::masterVolume(), 0.25f);
    EXPECT_FLOAT_EQ(the<AudioManager>().volume, 0.25f);
    EXPECT_TRUE(log.contains("Setting volume: 0.25"));
    auto& data = the<DataManager>();
    // The file holds a score of 3, but a score belongs to one run and is not loaded.
    EXPECT_EQ(data.score, 0);
    EXPECT_EQ(data.highscore, 3);
    EXPECT_EQ(data.cubes, 1);
    EXPECT_TRUE(data.tutorial_done);
    EXPECT_EQ(counters(the<StatisticsManager>()), counters(*saved));
}

// Four readers take values from the same file: DataManager, StatisticsManager, AudioManager and
// GameManager. Distinct values in the record make a slot copied into the wrong field visible.
TEST_F(PersistentServicesTest, EveryLoaderCopiesItsOwnSlotsFromTheSave) {
    const GameData file = recordWithEverySlotDistinct();
    ASSERT_TRUE(game::SaveSystem::SaveData(file));
    start("Game");

    const auto& data = the<DataManager>();
    // The file holds 77 here, so 0 shows that the slot was skipped and not merely empty.
    EXPECT_EQ(data.score, 0) << "nobody loads the score";
    EXPECT_EQ(data.highscore, 41);
    EXPECT_EQ(data.cubes, 13);
    EXPECT_TRUE(data.isRestart);
    EXPECT_TRUE(data.tutorial_done);
    EXPECT_TRUE(data.isRocketRotationClockWise);
    EXPECT_FLOAT_EQ(data.master_volume, 0.375f);
    EXPECT_EQ(std::vector<std::int32_t>({data.total_score, data.total_cubes, data.total_deaths_platform,
                                         data.total_deaths_asteroids, data.total_deaths_moon,
                                         data.total_run_out_of_fuel, data.total_fuel_cans_used, data.total_magnet_used,
                                         data.total_immunity_used, data.total_lasers_used}),
              counters(file));
    EXPECT_EQ(counters(the<StatisticsManager>()), counters(file));
    EXPECT_FLOAT_EQ(eng::AudioDevice::masterVolume(), 0.375f);
    const auto& run = the<GameManager>();
    EXPECT_EQ(run.score, 0);
    EXPECT_EQ(run.highscore, 41);
    EXPECT_EQ(run.cubes, 13);
}

// The menu scene has no GameManager, so best score and cubes must come from what DataManager
// loaded, while counters, volume and controls come from the live services.
TEST_F(PersistentServicesTest, ASaveInTheMenuKeepsTheRunValuesAndTakesTheLiveOnes) {
    ASSERT_TRUE(game::SaveSystem::SaveData(recordWithEverySlotDistinct()));
    start("Menu");
    the<StatisticsManager>().total_magnet_used += 1;
    the<AudioManager>().SetVolume(0.5f);
    // This call both flips the setting and writes the file, so the two changes made just before,
    // still only in memory, are saved with it.
    the<DataManager>().SwitchRocketControlls();

    const std::optional<GameData> saved = game::SaveSystem::LoadGameData();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->highScore, 41);
    EXPECT_EQ(saved->cubes, 13);
    EXPECT_EQ(saved->score, 0) << "the loaded score was 0";
    EXPECT_FALSE(saved->isRocketRotationClockWise) << "switched from the saved true";
    EXPECT_FLOAT_EQ(saved->master_volume, 0.5f);
    // The loaded 108 plus the one added in the menu.
    EXPECT_EQ(saved->total_magnet_used, 109);
}

TEST_F(PersistentServicesTest, SwitchingControlsOnAFirstLaunchCreatesTheFileWithZeros) {
    start("Menu");
    // Starting the menu must not write a file by itself; otherwise the check after the switch
    // would prove nothing about the switch.
    ASSERT_FALSE(std::filesystem::exists(savePath()));
    the<DataManager>().SwitchRocketControlls();
    const std::optional<GameData> saved = game::SaveSystem::LoadGameData();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->isRocketRotationClockWise);
    EXPECT_EQ(saved->highScore, 0);
    EXPECT_EQ(saved->cubes, 0);
    EXPECT_FLOAT_EQ(saved->master_volume, 1.0f);
}

TEST_F(PersistentServicesTest, ADamagedSaveStartsAFreshLaunchThatSavesAgain) {
    const std::vector<std::uint8_t> good = game::GameDataCodec::encode(recordWithEverySlotDistinct());
    // The fixed seed gives the same noise on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    std::vector<std::uint8_t> noise(good.size());
    for (auto& b : noise)
        b = static_cast<std::uint8_t>(rng());
    noise[0] = 0xff; // not a stream header

    struct Damage {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"truncated in the values", {good.begin(), good.end() - 30}},
        {"truncated in the header", {good.begin(), good.begin() + 9}},
        {"header record type flipped",
         [&] {
             // Works on a copy, so the other cases still start from the intact bytes.
             auto b = good;
             b[0] ^= 0x40;
             return b;
         }()},
        {"member count flipped",
         [&] {
             auto b = good;
             // The class record follows the 17-byte header and the library record.
             const std::size_t classRecord = 17 + 1 + 4 + 1 + game::GameDataCodec::kLibraryName.size();
             // Flipping the highest bit of a 32-bit count turns a small number into a negative
             // one, which the reader has to refuse before using it as a size.
             b[classRecord + 1 + 4 + 1 + 8 + 3] ^= 0x80; // top byte of the member count
             return b;
         }()},
        {"random bytes", noise},
    };
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.what);
        // Ends the previous case's launch first. Its surviving services would otherwise keep their
        // values and hide what this file leads to.
        newLaunch();
        // Removes the file kept aside by the previous case, so the comparison at the end can only
        // match bytes set aside in this one.
        std::remove((savePath() + ".damaged").c_str());
        testing_support::writeBytes(savePath(), d.bytes);
        // The message is counted below, so lines from the earlier cases must not be in the log.
        log.clear();
        start("Game");
        frames(3);
        EXPECT_EQ(log.count("Save file damaged in " + savePath()), 1)
            << "says why it starts fresh, once for every reader";
        EXPECT_EQ(the<DataManager>().highscore, 0);
        EXPECT_EQ(the<GameManager>().cubes, 0);
        EXPECT_EQ(the<StatisticsManager>().total_score, 0);
        EXPECT_FLOAT_EQ(eng::AudioDevice::masterVolume(), 1.0f);

        the<GameManager>().AddScore(1);
        the<GameManager>().Pause(); // a save moment
        const std::optional<GameData> saved = game::SaveSystem::LoadGameData();
        ASSERT_TRUE(saved) << "the next save replaces the damaged file";
        EXPECT_EQ(saved->highScore, 1);
        EXPECT_EQ(testing_support::readBytes(savePath() + ".damaged"), d.bytes) << "after keeping it aside";
    }
}

// The player is told that an unusable data folder loses the progress when the
// game closes; until then every run of the launch keeps it.
TEST_F(PersistentServicesTest, WithAnUnusableDataFolderTheNextRunKeepsTheBestScoreAndCubes) {
    // A regular file now stands where a folder would be needed, so the path "blocked/inner" can
    // never be created and every save to it fails.
    testing_support::writeBytes(dir.path() + "/blocked", {1});
    eng::DataDirectory::set(dir.path() + "/blocked/inner");
    start("Game");
    the<GameManager>().AddScore(3);
    the<GameManager>().AddCubes(2);
    the<GameManager>().Pause(); // a save moment, which fails
    EXPECT_TRUE(log.contains("Cannot save"));

    // A second start without newLaunch: the scene and its GameManager are new, but the engine and
    // the persistent services are the same. With no file to read, 3 and 2 can only come from those
    // services.
    start("Game");
    EXPECT_EQ(the<GameManager>().highscore, 3);
    EXPECT_EQ(the<GameManager>().cubes, 2);
    // One AddScore call adds one to the total whatever its points, so AddScore(3) gives 1 here.
    EXPECT_EQ(the<StatisticsManager>().total_score, 1); // one landing
}

// A save killed half-way leaves its temporary file; the next launch clears it.
TEST_F(PersistentServicesTest, ALaunchClearsTheTemporaryFileOfAKilledSave) {
    const GameData earned = recordWithEverySlotDistinct();
    ASSERT_TRUE(game::SaveSystem::SaveData(earned));
    // Yields the id of a process that has certainly ended. Waiting for the child matters, because
    // until it is reaped its id still counts as existing.
    const pid_t gone = [] {
        const pid_t child = ::fork();
        // Leaves at once with _exit, so the child runs none of the exit handlers and flushes none
        // of the output buffers it inherited from the test process.
        if (child == 0) ::_exit(0);
        ::waitpid(child, nullptr, 0);
        return child;
    }();
    // The temporary name ends in the id of the process that was writing, which ties the leftover
    // to one that is gone.
    const std::string leftover = savePath() + ".tmp-" + std::to_string(gone);
    testing_support::writeBytes(leftover, {1, 2, 3});
    start("Menu");
    EXPECT_FALSE(std::filesystem::exists(leftover));
    // Compares the whole record, so clearing up must neither remove nor alter the real save.
    EXPECT_EQ(game::SaveSystem::LoadGameData(), earned) << "the save itself stays";
}

TEST_F(PersistentServicesTest, ASaveDamagedBetweenLaunchesGivesBackThePreviousOne) {
    GameData earned = recordWithEverySlotDistinct();
    ASSERT_TRUE(game::SaveSystem::SaveData(earned));
    start("Game");
    the<GameManager>().Pause(); // saves again: the first file becomes the backup
    // Ends the launch before the file is touched, so the damage happens between two launches and
    // no running service is involved.
    engine.reset();

    std::vector<std::uint8_t> bytes = testing_support::readBytes(savePath());
    // One missing byte at the end is enough to make the file unreadable as a record.
    bytes.pop_back();
    testing_support::writeBytes(savePath(), bytes);
    newLaunch();
    log.clear();
    start("Game");
    EXPECT_TRUE(log.contains("loaded the previous save from " + savePath() + ".backup"));
    // Nothing was earned between the two saves, so the backup has the same best score, cubes,
    // counters and volume as the record written at the start.
    EXPECT_EQ(the<GameManager>().highscore, earned.highScore);
    EXPECT_EQ(the<GameManager>().cubes, earned.cubes);
    EXPECT_EQ(counters(the<StatisticsManager>()), counters(earned));
    EXPECT_FLOAT_EQ(the<AudioManager>().volume, earned.master_volume);
}

TEST_F(PersistentServicesTest, ASavedVolumeOutsideTheRangeIsRepairedWithAWarning) {
    struct {
        // Anything unusable becomes full volume, including -2, which goes to 1 and not to the
        // nearer limit 0. The last pair is in range and must pass unchanged.
        float saved, applied;
    } cases[] = {{std::numeric_limits<float>::quiet_NaN(), 1.0f}, {4.0f, 1.0f}, {-2.0f, 1.0f}, {0.6f, 0.6f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        newLaunch();
        GameData d;
        d.master_volume = c.saved;
        ASSERT_TRUE(game::SaveSystem::SaveData(d));
        log.clear();
        start("Menu");
        EXPECT_FLOAT_EQ(eng::AudioDevice::masterVolume(), c.applied);
        EXPECT_FLOAT_EQ(the<AudioManager>().volume, c.applied);
        // Also right for the first case: NaN is unequal to every number, so a warning is expected
        // there. For 0.6 both sides are equal and the log must stay quiet.
        EXPECT_EQ(log.contains("master volume outside 0"), c.saved != c.applied);
    }
}

TEST_F(PersistentServicesTest, ARecordWithoutAVolumeKeepsTheGameAudible) {
    GameData d = recordWithEverySlotDistinct();
    std::vector<testing_support::MemberValue> members = testing_support::standardMembers(d);
    // Drops the member from the stream altogether, which differs from storing a 0: the reader
    // finds no volume and has to supply one.
    std::erase_if(members, [](const auto& m) { return m.member.name == "master_volume"; });
    testing_support::writeBytes(savePath(), testing_support::buildStream(members));
    start("Menu");
    EXPECT_FLOAT_EQ(the<AudioManager>().volume, 1.0f);
    EXPECT_FLOAT_EQ(eng::AudioDevice::masterVolume(), 1.0f);
    EXPECT_EQ(the<DataManager>().highscore, d.highScore) << "the rest of the record still loads";
    the<DataManager>().SaveData();
    // The volume filled in while loading is written out as well, so from this save on the record
    // has one.
    EXPECT_FLOAT_EQ(game::SaveSystem::LoadGameData()->master_volume, 1.0f);
}

TEST_F(PersistentServicesTest, TheReportNamesTheSaveFileTheStatisticsAndTheVolume) {
    start("Game");
    frames(1);
    the<StatisticsManager>().total_fuel_cans_used = 4;
    the<AudioManager>().SetVolume(0.75f);
    engine->loadScene("Menu");
    frames(3); // the copies of the new scene must not speak for the launch
    nlohmann::json game = nlohmann::json::object();
    // All components write into the same object, so a leftover copy could replace the survivor's
    // values under the same keys.
    scene().forEachActiveComponent([&](eng::Component& c) { c.writeReport(game); });
    EXPECT_EQ(game["saveFile"], savePath());
    EXPECT_FLOAT_EQ(game["masterVolume"].get<float>(), 0.75f);
    ASSERT_TRUE(game["statistics"].is_object());
    // One entry per counter, so a counter missing from the report fails here even if its value was
    // 0.
    EXPECT_EQ(game["statistics"].size(), 10u);
    EXPECT_EQ(game["statistics"]["total_fuel_cans_used"], 4);
}

} // namespace
