// Where the program says an interface object is shown: the browser page's
// tests tap there and read labels there, so a tap at that spot must press
// that button and the text must be the label's.
#include <gtest/gtest.h>

#include <string>

#include "app/App.h"
#include "persistence/ScratchDirectory.h"

namespace {

using testing_support::ScratchDirectory;
using testing_support::writeText;

// Runs the program without a display in a 390 by 844 window, steps it frame by frame and asks
// where named interface objects are shown. Positions come back as fractions of the window and an
// object that is not shown comes back as JSON null. The tap test turns such a position into
// pixels, writes it as an input timeline and launches a second app that plays it. Launches within
// one test share the scratch data directory.
class OnScreen : public ::testing::Test {
protected:
    std::unique_ptr<app::App> start(const std::string& scene, const std::string& input = "") {
        app::Options o;
        o.headless = true;
        o.seed = 1;
        o.dataDir = dir.path();
        o.scene = scene;
        o.width = kWidth;
        o.height = kHeight;
        o.inputFile = input;
        int exitCode = 0;
        auto app = app::App::start(o, exitCode);
        // An ASSERT cannot be used in a function that returns a value, so callers check for null
        // again before using the app.
        EXPECT_NE(app, nullptr) << "exit code " << exitCode;
        return app;
    }
    static void playFrames(app::App& app, int frames) {
        for (int i = 0; i < frames; ++i)
            ASSERT_TRUE(app.frame());
    }

    static constexpr int kWidth = 390, kHeight = 844;
    ScratchDirectory dir;
};

TEST_F(OnScreen, ATapWhereThePlayButtonIsShownStartsARun) {
    // Declared outside the block so that it outlives the first app, which is destroyed before the
    // second one starts on the same data directory.
    nlohmann::json play;
    {
        auto menu = start("Menu");
        ASSERT_NE(menu, nullptr);
        playFrames(*menu, 60);
        play = menu->onScreen("Play Button");
        ASSERT_TRUE(play.is_object()) << "the menu shows its play button";
        EXPECT_GT(play["x"].get<double>(), 0.3);
        EXPECT_LT(play["x"].get<double>(), 0.7);
        EXPECT_GT(play["y"].get<double>(), 0.5) << "low on the screen";
        EXPECT_LT(play["y"].get<double>(), 1.0);
        EXPECT_EQ(menu->onScreen("Best Value")["text"], "0");
        EXPECT_TRUE(menu->onScreen("Nowhere").is_null());
    }
    // Timeline positions are in pixels, so a fraction of 0.5 becomes x = 195 on the 390 wide
    // window.
    const double x = play["x"].get<double>() * kWidth, y = play["y"].get<double>() * kHeight;
    writeText(dir / "tap.json", nlohmann::json::array({{{"t", 1.0}, {"touch", "down"}, {"x", x}, {"y", y}},
                                                       {{"t", 1.1}, {"touch", "up"}, {"x", x}, {"y", y}}})
                                    .dump());
    auto tapped = start("Menu", dir / "tap.json");
    ASSERT_NE(tapped, nullptr);
    // The frames must run past the release at 1.1; at 60 frames a second, 150 of them cover 2.5
    // seconds.
    playFrames(*tapped, 150);
    EXPECT_EQ(tapped->report()["scene"], "Game");
}

TEST_F(OnScreen, TheHudShowsTheScoreAndHidesTheGameOverScreens) {
    auto game = start("Game");
    ASSERT_NE(game, nullptr);
    playFrames(*game, 60);
    const nlohmann::json score = game->onScreen("Score");
    ASSERT_TRUE(score.is_object());
    // No frame runs between reading the label and reading the report, so both describe the same
    // moment of the run.
    EXPECT_EQ(score["text"], std::to_string(game->report()["game"]["run"]["score"].get<int>()));
    EXPECT_LT(score["y"].get<double>(), 0.3) << "the score sits at the top";
    EXPECT_TRUE(game->onScreen("Tap To Continue").is_null()) << "no game-over screen during a run";
}

} // namespace
