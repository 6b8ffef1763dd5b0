// The frames-per-second display: hidden by default, F3 switches it for the
// rest of the launch (scene loads included), the settings can show it from
// the start, and a setting of the wrong kind is reported and ignored.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "../support/GameFixture.h"
#include "effects/FpsToggle.h"
#include "platform/services/DeploymentSettings.h"

namespace {

// Checks the frames-per-second display through what a player can change: the F3 key and a settings
// file. The switch is a static value that outlives scenes and fixtures, so it is reset on both
// sides of every test. Settings reach the game through an environment variable naming a JSON file,
// which counts once reload() has run.
class FpsDisplay : public testing_support::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        game::FpsToggle::shown.reset();
    }
    void TearDown() override {
        // The variable goes before the reload, so that the reload no longer finds the test's file.
        unsetenv(eng::DeploymentSettings::kPathVariable);
        eng::DeploymentSettings::reload();
        game::FpsToggle::shown.reset();
        GameFixture::TearDown();
    }
    bool shown() {
        eng::GameObject* badge = scene().find("FPS Display");
        return badge != nullptr;
    }
    void pressF3() {
        engine->input().injectKey(eng::Key::F3, true);
        // A frame runs while the key is down, so the press is seen before the release.
        frames(1);
        engine->input().injectKey(eng::Key::F3, false);
        frames(1);
    }
    void useSettings(const std::string& json) {
        const std::string path = dir / "settings.json";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the reload.
        std::ofstream(path) << json;
        setenv(eng::DeploymentSettings::kPathVariable, path.c_str(), 1);
        eng::DeploymentSettings::reload();
    }
};

TEST_F(FpsDisplay, F3ShowsItUntilPressedAgainAcrossScenes) {
    engine->loadSceneNow("Menu");
    frames(1);
    EXPECT_FALSE(shown());
    pressF3();
    EXPECT_TRUE(shown());
    engine->loadSceneNow("Game");
    frames(2);
    EXPECT_TRUE(shown()) << "still on in the run";
    pressF3();
    EXPECT_FALSE(shown());
}

TEST_F(FpsDisplay, TheSettingShowsItFromTheStartAndAWrongKindIsReported) {
    const std::pair<const char*, bool> cases[] = {
        {R"({"developer": {"showFps": true}})", true},
        {R"({"developer": {"showFps": "yes"}})", false},
    };
    for (const auto& [json, expected] : cases) {
        SCOPED_TRACE(json);
        game::FpsToggle::shown.reset();
        useSettings(json);
        // The capture starts before the scene loads, to catch a report made during loading.
        eng::LogCapture log;
        engine->loadSceneNow("Menu");
        frames(1);
        EXPECT_EQ(shown(), expected);
        EXPECT_EQ(log.contains("developer.showFps must be true or false"), !expected);
    }
}

} // namespace
