// The analytics start-up components and the event log, driven through the
// real scenes: what a person reading the log (or the event file) would see.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "analytics/AnalyticsInit.h"
#include "analytics/InitWithEnvironment.h"
#include "persistence/LaunchFixture.h"
#include "platform/services/AnalyticsEventLog.h"
#include "platform/services/DeploymentSettings.h"
#include "support/FileSizeLimit.h"

using game::GameManager;
using testing_support::LaunchFixture;

namespace {

// Reads the event log back as one JSON object per line. A file that cannot be opened gives an
// empty vector, so callers check the size before indexing. A malformed line makes parse throw,
// which fails the calling test. The ordered_json type keeps keys in the order written, which
// parameterNames relies on.
std::vector<nlohmann::ordered_json> eventsIn(const std::string& path) {
    std::vector<nlohmann::ordered_json> events;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        events.push_back(nlohmann::ordered_json::parse(line));
    return events;
}

// Lists the parameter keys in file order, so a comparison with a list checks order as well as
// presence. The event must hold "parameters", because operator[] on a const JSON object cannot add
// a missing key.
std::vector<std::string> parameterNames(const nlohmann::ordered_json& event) {
    std::vector<std::string> names;
    for (const auto& [name, value] : event["parameters"].items())
        names.push_back(name);
    return names;
}

class AnalyticsTest : public LaunchFixture {
protected:
    // Environment variables belong to the process and would outlive the test, so a settings file
    // chosen by useSettingsFile has to be undone here.
    void TearDown() override {
        ::unsetenv(eng::DeploymentSettings::kPathVariable);
        // Comes after unsetenv, so that the reload no longer finds the path set by the test.
        eng::DeploymentSettings::reload();
        LaunchFixture::TearDown();
    }
    std::vector<nlohmann::ordered_json> events() const { return eventsIn(eng::AnalyticsEventLog::path()); }
    // Writes the text, points the environment variable at it, then reloads; the reload has to come
    // last to pick up both. Repeated calls reuse the same path, so a later text replaces the
    // earlier one.
    void useSettingsFile(const std::string& text) {
        const std::string path = dir / "settings.json";
        testing_support::writeText(path, text);
        ::setenv(eng::DeploymentSettings::kPathVariable, path.c_str(), 1);
        eng::DeploymentSettings::reload();
    }
};

TEST_F(AnalyticsTest, LeavingARunWritesGameOverWithSixParametersInOrder) {
    struct Exit {
        const char* how;
        std::function<void(LaunchFixture&, GameManager&)> leave;
    } exits[] = {
        {"restart", [](LaunchFixture&, GameManager& run) { run.ResetGame(); }},
        {"menu", [](LaunchFixture&, GameManager& run) { run.GoToMenu(); }},
        {"quit", [](LaunchFixture&, GameManager&) { eng::Engine::current().notifyQuit(); }},
    };
    const std::vector<std::string> order = {
        "score", "isContinueUsed", "highscore", "cubes", "timesUsedBonusCubesReward", "didExplode"};
    for (const Exit& e : exits) {
        SCOPED_TRACE(e.how);
        // Starts this exit with an empty log, so the size check below counts its events alone.
        std::filesystem::remove(eng::AnalyticsEventLog::path());
        std::filesystem::remove(savePath()); // each exit from a first launch: no save, no backup
        std::filesystem::remove(savePath() + ".backup");
        newLaunch();
        start("Game");
        GameManager& run = the<GameManager>();
        run.AddScore(1);
        run.AddScore(1);
        run.AddCubes(1);
        run.timesBonusCubesWatched = 1;
        // Ending the run before leaving it is what makes didExplode true below; a run left through
        // GameFinish without this call records false.
        run.GameOver();
        e.leave(*this, run);
        // Runs on past the exit before reading, so an event written a second time during the scene
        // change would break the count of one.
        frames(2);

        const auto written = events();
        // Must be an ASSERT: going on with an empty vector would index past its end.
        ASSERT_EQ(written.size(), 1u);
        const auto& event = written[0];
        EXPECT_EQ(event["name"], "gameOver");
        EXPECT_EQ(parameterNames(event), order);
        const auto& p = event["parameters"];
        EXPECT_EQ(p["score"], 2);
        EXPECT_EQ(p["isContinueUsed"], false);
        // With the save and its backup removed there is no earlier record, so the two single
        // points make both the score and the highscore 2.
        EXPECT_EQ(p["highscore"], 2);
        EXPECT_EQ(p["cubes"], 1);
        EXPECT_EQ(p["timesUsedBonusCubesReward"], 1);
        EXPECT_EQ(p["didExplode"], true);
        // The JSON library compares numbers across types, so a score written as 2.0 would pass the
        // equality above; this pins the stored type.
        EXPECT_TRUE(p["isContinueUsed"].is_boolean() && p["score"].is_number_integer());
        EXPECT_TRUE(event["time"].is_string() && event["time"].get<std::string>().ends_with("Z"));
    }
}

TEST_F(AnalyticsTest, TheBonusCubesEventCarriesFiveParametersAndEveryLaunchAppends) {
    start("Game");
    the<GameManager>().timesBonusCubesWatched = 1;
    the<GameManager>().AnalyticsRewardedAdBonusCubes();
    EXPECT_TRUE(log.contains("Analytics, gameOver"));
    // The log is deliberately not removed here, so the event of the second launch has to land
    // after that of the first.
    newLaunch();
    start("Game");
    the<GameManager>().GameFinish();

    const auto written = events();
    ASSERT_EQ(written.size(), 2u) << "the log of an earlier launch is kept";
    EXPECT_EQ(written[0]["name"], "rewardedVideoBonusCubes");
    EXPECT_EQ(parameterNames(written[0]),
              (std::vector<std::string>{"score", "isContinueUsed", "highscore", "cubes", "timesUsedBonusCubesReward"}));
    EXPECT_EQ(written[0]["parameters"]["timesUsedBonusCubesReward"], 1);
    EXPECT_EQ(written[1]["name"], "gameOver");
    EXPECT_EQ(written[1]["parameters"]["didExplode"], false) << "left before any crash";
}

TEST_F(AnalyticsTest, StartUpLogsAsTheServicesAnswer) {
    struct Case {
        const char* what;
        eng::LocalAnalyticsSettings settings;
        std::vector<std::string> lines;
        std::vector<std::string> absent;
    } cases[] = {
        {"both succeed", {0, "", std::nullopt}, {"Analytics init"}, {"error"}},
        {"consent check fails",
         {0, "", eng::ConsentCheckReason::NoInternetConnection},
         {"Analytics init error: NoInternetConnection"},
         {"Unhandled"}},
        {"start-up fails",
         {0, "no network", std::nullopt},
         {"Unhandled error in AnalyticsInit: services start-up failed: no network",
          "Unhandled error in InitWithEnvironment: services start-up failed: no network"},
         {"Analytics init error"}},
    };
    // The starter's settings must be in place before the Menu scene loads, and the log is cleared
    // just before that, so the counts cover this start-up alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        newLaunch();
        eng::AnalyticsService::shared().reset();
        eng::AnalyticsService::shared().overrideSettings(c.settings);
        log.clear();
        start("Menu");
        frames(3);
        for (const std::string& line : c.lines)
            EXPECT_EQ(log.count(line), 1) << line;
        for (const std::string& text : c.absent)
            EXPECT_FALSE(log.contains(text)) << text;
        // "Analytics init" is also the beginning of "Analytics init error", so success needs the
        // first text without the second. The start-up failure names "AnalyticsInit" without a
        // space and matches neither.
        EXPECT_EQ(log.contains("Analytics init") && !log.contains("Analytics init error"),
                  std::string(c.what) == "both succeed");

        // Events are still recorded, whatever the start-up did.
        eng::AnalyticsService::shared().recordEvent("probe", {{"n", 1}});
        EXPECT_FALSE(events().empty());
        // Keeps the next case from passing its non-empty check on this case's event.
        std::filesystem::remove(eng::AnalyticsEventLog::path());
    }
}

TEST_F(AnalyticsTest, AnswersArriveOnTheMainThreadAfterTheLatency) {
    eng::LocalAnalyticsSettings slow;
    slow.latencySeconds = 0.5;
    eng::AnalyticsService::shared().overrideSettings(slow);
    start("Menu");
    frames(20); // a third of a second
    EXPECT_FALSE(log.contains("Analytics init"));
    // With the twenty frames before, seventy have run, about 1.17 seconds at sixty a second. That
    // covers two waits of 0.5 seconds even when one follows the other.
    frames(50); // start-up and the consent check have both answered
    EXPECT_EQ(log.count("Analytics init"), 1);
}

TEST_F(AnalyticsTest, ASceneLoadBeforeTheAnswerLeavesNothingBehind) {
    eng::LocalAnalyticsSettings slow;
    slow.latencySeconds = 0.2;
    eng::AnalyticsService::shared().overrideSettings(slow);
    start("Menu");
    engine->loadScene("Game"); // the first menu's starter goes before its answer
    // Two frames are about 0.03 seconds, well inside the 0.2 second latency, so no answer can have
    // arrived when the next load happens.
    frames(2);
    engine->loadScene("Menu"); // and so does the Game scene's
    // A full second, long enough for late answers to the two abandoned starters to show up as
    // extra lines.
    frames(60);
    EXPECT_EQ(log.count("Analytics init"), 1) << "only the starter that stayed for its answers";
}

TEST_F(AnalyticsTest, TheEnvironmentNameComesFromTheDeploymentSettings) {
    // Has to precede the scene start, which is when the environment name is taken up.
    useSettingsFile(R"({"servicesEnvironment": "staging-eu"})");
    start("Menu");
    frames(2);
    EXPECT_EQ(eng::AnalyticsService::shared().environmentName(), "staging-eu");
    eng::AnalyticsService::shared().recordEvent("probe", {});
    EXPECT_EQ(events().back()["environment"], "staging-eu");
}

TEST_F(AnalyticsTest, ABadSettingsFileSaysWhichKeyAndFallsBack) {
    struct Case {
        const char* text;
        const char* complaint;
    } cases[] = {
        {"{ not json", "not valid JSON"},
        {"[1, 2]", "not a JSON object"},
        {R"({"servicesEnvironment": "Production!"})", "\"servicesEnvironment\""},
        {R"({"servicesEnvironment": 3})", "\"servicesEnvironment\""},
        {R"({"adsGameId": "12345"})", "\"adsGameId\""},
        {R"({"localAnalytics": {"consentCheckFailure": "Sometimes"}})", "\"consentCheckFailure\""},
        {R"({"localAnalytics": {"latencySeconds": -1}})", "\"latencySeconds\""},
        {R"({"servicesEnvironmnet": "dev"})", "unknown key \"servicesEnvironmnet\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Clears the complaint of the previous case before the reload inside useSettingsFile logs
        // the new one.
        log.clear();
        useSettingsFile(c.text);
        const auto& s = eng::DeploymentSettings::shared();
        EXPECT_TRUE(log.contains(c.complaint));
        // A rejected value never reaches the settings: "Production!" and 3 both leave the default
        // "production", and a latency of -1 does not come through as negative.
        EXPECT_EQ(s.servicesEnvironment, "production");
        EXPECT_TRUE(s.adsGameId.empty());
        EXPECT_FALSE(s.localAnalytics.consentCheckFailure);
        EXPECT_GE(s.localAnalytics.latencySeconds, 0.0);
    }
    // A path that was set but leads nowhere is reported too, with the path in the message.
    log.clear();
    ::setenv(eng::DeploymentSettings::kPathVariable, (dir / "missing.json").c_str(), 1);
    eng::DeploymentSettings::reload();
    EXPECT_TRUE(log.contains("Deployment settings not found in " + dir / "missing.json"));
}

TEST_F(AnalyticsTest, TheShippedSettingsFileIsValid) {
    log.clear();
    const auto s = eng::DeploymentSettings::load(std::string(SKYHOP_ASSET_DIR) + "/settings.json");
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
    EXPECT_TRUE(eng::DeploymentSettings::isValidEnvironmentName(s.servicesEnvironment));
}

TEST_F(AnalyticsTest, AnUnwritableEventLogIsReportedOnceAndRecordingGoesOn) {
    // Opening a directory for writing fails, which blocks the log without depending on file
    // permissions.
    std::filesystem::create_directory(eng::AnalyticsEventLog::path()); // a directory in the file's place
    start("Game");
    log.clear();
    the<GameManager>().GameFinish();
    the<GameManager>().GameFinish();
    EXPECT_EQ(log.count("Analytics event log"), 1);
    std::filesystem::remove(eng::AnalyticsEventLog::path());
    the<GameManager>().GameFinish();
    // Three runs finished but one event is stored: the two from the blocked time are dropped, not
    // queued for later.
    EXPECT_EQ(events().size(), 1u) << "writes again once the place is free";
}

TEST_F(AnalyticsTest, AWriteCutShortLeavesOnlyWholeLines) {
    start("Game");
    the<GameManager>().GameFinish();
    // The length of one complete line, used both to place the limit 20 bytes into the second line
    // and to check that the file returns to this size.
    const auto firstSize = std::filesystem::file_size(eng::AnalyticsEventLog::path());
    {
        // The disk fills up in the middle of the second line.
        testing_support::FileSizeLimit full(firstSize + 20);
        log.clear();
        the<GameManager>().GameFinish();
        EXPECT_EQ(log.count("Analytics event log"), 1);
    }
    EXPECT_EQ(std::filesystem::file_size(eng::AnalyticsEventLog::path()), firstSize) << "the cut line is taken back";
    // The limit ended with the block above, so this event is written whole, directly after the
    // first.
    the<GameManager>().GameFinish();

    // A line a crash cut short before this launch goes too.
    {
        // The inner scope closes the stream, which flushes the fragment to disk before the next
        // event is recorded. It has no newline, so an event simply appended would be glued to it.
        std::ofstream out(eng::AnalyticsEventLog::path(), std::ios::app);
        out << R"({"name":"gameOver","parame)";
    }
    the<GameManager>().AnalyticsRewardedAdBonusCubes();
    EXPECT_TRUE(log.contains("ended in a cut line"));

    std::ifstream in(eng::AnalyticsEventLog::path());
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);) {
        // With exceptions turned off, a bad line gives a discarded value, which is not an object,
        // so the ASSERT can print the line.
        const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        ASSERT_TRUE(event.is_object()) << "not one JSON object: " << line;
        names.push_back(event["name"]);
    }
    // Four events were recorded after the start and three remain: the second gameOver was cut by
    // the limit and taken back, and the fragment added by hand is gone as well.
    EXPECT_EQ(names, (std::vector<std::string>{"gameOver", "gameOver", "rewardedVideoBonusCubes"}));
}

} // namespace
