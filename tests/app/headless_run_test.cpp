// The skyhop program itself, run headless: its exit code, its messages and
// the report it writes, with and without an input timeline.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "persistence/SaveSystem.h"
#include "persistence/ScratchDirectory.h"
#include "platform/storage/DataDirectory.h"

namespace {

using testing_support::readText;
using testing_support::ScratchDirectory;
using testing_support::writeText;

// Runs the built program through the shell in a scratch directory, then reads back its exit code,
// its error output and its JSON report. Input timelines are written to the same directory and
// passed by path. Runs within one test share that directory, and so also the save data that an
// earlier run left there.
class HeadlessRun : public ::testing::Test {
protected:
    struct Result {
        // Stays -1 unless the command exits normally, so it cannot pass for the 0 or 2 the tests
        // expect.
        int exitCode = -1;
        std::string err;
        nlohmann::json report; // null when none was written
    };

    // Runs the program with `args` (the data directory is always the scratch one).
    Result run(const std::string& args) {
        Result r;
        const std::string report = dir / "r.json", err = dir / "stderr.txt";
        // A report left by an earlier run would otherwise be read as this run's when the program
        // writes none.
        std::remove(report.c_str());
        // The shell splits this text at spaces and nothing is quoted, so paths must not contain
        // any. The arguments come after the scratch --data-dir, which lets a test give another one
        // that takes its place.
        const std::string command = std::string(SKYHOP_BINARY) + " --data-dir " + dir.path() + " " + args + " > " +
                                    (dir / "stdout.txt") + " 2> " + err;
        const int status = std::system(command.c_str());
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.err = readText(err);
        std::ifstream in(report);
        // A broken report does not throw here. It becomes a discarded value, which fails the
        // is_object checks.
        if (in) r.report = nlohmann::json::parse(in, nullptr, false);
        return r;
    }
    // Returns the path, so a call can stand directly in the command line being built.
    std::string timeline(const std::string& name, const std::string& events) {
        writeText(dir / name, events);
        return dir / name;
    }
    std::string reportArg() { return " --report " + (dir / "r.json"); }
    // A first launch: the player taps the tutorial's close button (the middle
    // of "Got it" in the default 540x960 window) before anything else.
    static constexpr const char* kCloseTutorial =
        R"({"t": 0.1, "touch": "down", "id": 0, "x": 270, "y": 707}, {"t": 0.15, "touch": "up", "id": 0, "x": 270, "y": 707})";

    ScratchDirectory dir;
};

TEST_F(HeadlessRun, SixHundredFramesExitCleanlyWithAReport) {
    Result r = run("--headless --frames 600 --seed 1" + reportArg());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    ASSERT_TRUE(r.report.is_object()) << "no report";
    EXPECT_EQ(r.report["frames"], 600);
    EXPECT_EQ(r.report["scene"], "Menu");
    // 600 frames at 60 a second make 10 seconds of game time.
    EXPECT_NEAR(r.report["gameTime"].get<double>(), 10.0, 1e-6);
}

TEST_F(HeadlessRun, SpaceHeldLiftsTheRocketOffThePad) {
    // The runs differ only in their input, so the idle one is the measure for the other. 150
    // frames are 2.5 s: Space is held from 0.5 to 1.5 s, and the report comes one second after its
    // release.
    const std::string game = "--headless --frames 150 --seed 1 --scene Game" + reportArg();
    Result still = run(game);
    ASSERT_EQ(still.exitCode, 0) << still.err;
    // The tutorial taps are two events without brackets, so the array is opened before them and
    // closed after the Space events.
    Result lift = run(game + " --input " + timeline("lift.json", std::string("[") + kCloseTutorial + R"(,
                                                {"t": 0.5, "key": "Space", "down": true},
                                                {"t": 1.5, "key": "Space", "down": false}])"));
    ASSERT_EQ(lift.exitCode, 0) << lift.err;

    const nlohmann::json& rocket = lift.report["game"]["rocket"];
    EXPECT_EQ(lift.report["game"]["run"]["state"], "playing");
    EXPECT_EQ(rocket["active"], true);
    EXPECT_GT(rocket["position"][1].get<double>(), still.report["game"]["rocket"]["position"][1].get<double>() + 1.0);
    EXPECT_LT(rocket["fuel"].get<double>(), rocket["maxFuel"].get<double>());
    EXPECT_EQ(still.report["game"]["rocket"]["fuel"], still.report["game"]["rocket"]["maxFuel"]);
}

TEST_F(HeadlessRun, AHighHopThatComesDownHardEndsTheRun) {
    // Space is held for 1.2 s here, and 600 frames leave over 8 s after its release for the rocket
    // to fall and the run to end.
    Result r = run("--headless --frames 600 --seed 1 --scene Game" + reportArg() + " --input " +
                   timeline("hop.json", std::string("[") + kCloseTutorial + R"(,
                                            {"t": 0.5, "key": "Space", "down": true},
                                            {"t": 1.7, "key": "Space", "down": false}])"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const nlohmann::json& run = r.report["game"]["run"];
    EXPECT_EQ(run["state"], "over final") << "a run that scored nothing gets no continue";
    EXPECT_EQ(run["isGameOver"], true);
    EXPECT_EQ(run["didExplode"], true);
    EXPECT_EQ(r.report["game"]["rocket"]["active"], false);

    // The shop and the power-ups are still told after the rocket is gone.
    const nlohmann::json& shop = r.report["game"]["shop"];
    EXPECT_EQ(shop["open"], false);
    for (const char* product : {"fuel", "magnet", "immunity", "laser"}) {
        SCOPED_TRACE(product);
        ASSERT_TRUE(shop[product].is_object());
        EXPECT_GT(shop[product]["price"].get<int>(), 0);
        EXPECT_EQ(shop[product]["affordable"], false) << "a first launch has no cubes";
    }
    EXPECT_EQ(shop["laser"]["buyable"], true);
    const nlohmann::json& powerups = r.report["game"]["powerups"];
    EXPECT_EQ(powerups["laser"]["charges"], 0);
    EXPECT_EQ(powerups["shield"]["state"], "not owned");
    EXPECT_EQ(powerups["repeller"]["state"], "not owned");
    EXPECT_TRUE(powerups["fuelCans"].is_number());
}

TEST_F(HeadlessRun, TheAutopilotClosesTheFirstLaunchTutorialAndScores) {
    // 36000 frames, ten minutes of game time, are only an upper bound. The single run should end
    // by a death before that, which the count of deaths checks.
    Result r = run("--headless --autopilot good --runs 1 --seed 1 --frames 36000" + reportArg());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_TRUE(r.report.is_object()) << "no report";
    EXPECT_EQ(r.report["game"]["popups"]["tutorial"], false) << "the tutorial was left over the run";
    EXPECT_GT(r.report["autopilot"]["landed"].get<int>(), 0) << "no landing from a first launch";
    EXPECT_EQ(r.report["autopilot"]["deaths"].size(), 1u) << "the run did not end by itself within the frames";
    // Points this test process at the directory the program used, so that the save can be loaded
    // with the game's own code.
    eng::DataDirectory::set(dir.path());
    std::optional<game::GameData> saved = game::SaveSystem::LoadGameData();
    // Done before the assertion, which would leave the test at once on failure and keep the
    // directory set for later tests.
    eng::DataDirectory::reset();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->tutorial_done) << "closing the tutorial was not saved";
}

TEST_F(HeadlessRun, AnUnusableDataDirectoryIsToldOnceAndTheRunGoesOn) {
    writeText(dir / "file", "in the way");
    // The parent of this path is a regular file, so the directory cannot be created, whatever
    // rights the user has.
    const std::string blocked = dir / "file/data";
    Result r = run("--headless --frames 120 --scene Game --data-dir " + blocked + reportArg());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    auto count = [&r](const std::string& text) {
        int n = 0;
        for (std::size_t at = r.err.find(text); at != std::string::npos; at = r.err.find(text, at + 1))
            ++n;
        return n;
    };
    // The bare text matches both the log line and the message to the player, hence 2. The next two
    // checks make sure that it is one of each and not the same one twice.
    EXPECT_EQ(count("Cannot create the data directory " + blocked), 2) << r.err;
    EXPECT_EQ(count("[error] Cannot create the data directory"), 1) << "one log line";
    EXPECT_EQ(count("skyhop: Cannot create the data directory"), 1) << "and the player is told once";
}

TEST_F(HeadlessRun, ABadOptionOrTimelineStopsWithAMessage) {
    struct Case {
        std::string args;
        const char* says;
    };
    // All timeline files are written while this table is built, before the first run, so each
    // needs its own name. 1e39 is a valid JSON number but exceeds the largest float, about 3.4e38.
    // /dev/zero never ends, so it has to be refused before it is read through. The huge file is
    // one byte over 16 MiB.
    const Case cases[] = {
        {"--bogus", "unknown option '--bogus'"},
        {"--headless --frames", "option --frames needs a value"},
        {"--headless --frames 5 --input " + (dir / "missing.json"), "cannot read input file"},
        {"--headless --frames 5 --input " + timeline("bad.json", R"([{"t": 1, "key": "Q", "down": true}])"),
         "event 0 names an unknown key 'Q'"},
        {"--headless --frames 5 --input " + timeline("broken.json", "[{"), "not valid JSON"},
        {"--headless --frames 5 --scene Nowhere", "unknown scene 'Nowhere'"},
        {"--headless --frames 5 --input " +
             timeline("far.json", R"([{"t": 0.1, "touch": "down", "x": 1e39, "y": 700}])"),
         "event 0 has \"x\" or \"y\" outside"},
        {"--headless --frames 5 --input /dev/zero", "cannot read input file '/dev/zero': not a regular file"},
        {"--headless --frames 5 --input " + timeline("huge.json", std::string(16 * 1024 * 1024 + 1, ' ')),
         "is larger than"},
    };
    for (const Case& c : cases) {
        Result r = run(c.args);
        // The same code for a bad option, timeline or scene, so it is the message that tells them
        // apart.
        EXPECT_EQ(r.exitCode, 2) << c.args;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << ": " << r.err;
    }
}

} // namespace
