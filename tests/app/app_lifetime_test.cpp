// The program's process-wide resources (SDL, the audio device) are released
// once, on every way out of the program: a failed start, a run left without
// its exit work, and through moves of the resources themselves.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <utility>

#include "app/App.h"
#include "app/AppResources.h"
#include "persistence/ScratchDirectory.h"
#include "platform/audio/AudioDevice.h"

namespace {

using testing_support::ScratchDirectory;

// Starts the program's App, or its resource owners directly, inside the test process, and asks SDL
// and the audio device afterwards whether anything is still open. Release is tied to destruction,
// so the tests put owners in inner blocks and check after the closing brace. SDL and the audio
// device belong to the whole process, so a leak in one case would also show in the next.
class AppLifetime : public ::testing::Test {
protected:
    void SetUp() override {
        // A window without a display, sound without a device.
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::setenv("ALSOFT_DRIVERS", "null", 1);
        options.dataDir = dir.path();
        options.width = 90;
        options.height = 160;
    }

    static bool sdlUp() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

    ScratchDirectory dir;
    app::Options options;
};

TEST_F(AppLifetime, AStartThatFailsLeavesNothingOpen) {
    struct Case {
        const char* what;
        bool headless;
        // An empty string leaves the option as if it had not been given.
        std::string scene, inputFile;
        int exitCode;
    } cases[] = {
        {"unknown scene, window", false, "Nowhere", "", 2},
        {"unknown scene, headless", true, "Nowhere", "", 2},
        {"missing input timeline", false, "", "/nonexistent/timeline.json", 2},
    };
    for (const Case& c : cases) {
        // A copy for each case, so that one case's scene or input file does not carry over into
        // the next.
        app::Options o = options;
        o.headless = c.headless;
        o.scene = c.scene;
        o.inputFile = c.inputFile;
        // Begins at 0 so that a failed start that sets no exit code is caught.
        int exitCode = 0;
        EXPECT_EQ(app::App::start(o, exitCode), nullptr) << c.what;
        EXPECT_EQ(exitCode, c.exitCode) << c.what;
        EXPECT_FALSE(sdlUp()) << c.what << ": SDL still initialised";
        EXPECT_FALSE(eng::AudioDevice::isOpen()) << c.what << ": audio device still open";
    }
}

TEST_F(AppLifetime, ARunReleasesEverythingWithOrWithoutItsExitWork) {
    // The second pass starts the program again in the same process, so it also shows that a
    // release leaves SDL and the audio device able to open again.
    for (bool finish : {true, false}) {
        {
            int exitCode = 0;
            auto app = app::App::start(options, exitCode);
            ASSERT_NE(app, nullptr) << "exit code " << exitCode;
            EXPECT_TRUE(sdlUp());
            EXPECT_TRUE(eng::AudioDevice::isOpen());
            for (int i = 0; i < 3; ++i)
                EXPECT_TRUE(app->frame());
            if (finish) {
                EXPECT_EQ(app->finish(), 0);
            }
        }
        EXPECT_FALSE(sdlUp()) << (finish ? "finished" : "not finished") << ": SDL still initialised";
        EXPECT_FALSE(eng::AudioDevice::isOpen()) << (finish ? "finished" : "not finished") << ": audio still open";
    }
}

TEST_F(AppLifetime, AMovedResourceIsReleasedOnceByItsLastOwner) {
    {
        app::SdlVideo first = app::SdlVideo::init();
        ASSERT_TRUE(first) << SDL_GetError();
        app::SdlVideo second = std::move(first);
        EXPECT_FALSE(first);
        { app::SdlVideo gone = std::move(first); } // an empty one releases nothing
        // If the emptied owner still shut SDL down, the block above would have ended the video
        // that second still holds.
        EXPECT_TRUE(sdlUp());
        app::SdlVideo third;
        // Move assignment is a separate path from move construction. After it third is the only
        // owner, and the end of the block must release exactly once.
        third = std::move(second);
        EXPECT_TRUE(sdlUp());
    }
    EXPECT_FALSE(sdlUp());

    {
        app::AudioOutput first(false);
        app::AudioOutput second = std::move(first);
        { app::AudioOutput gone = std::move(first); }
        EXPECT_TRUE(eng::AudioDevice::isOpen());
        app::AudioOutput third;
        third = std::move(second);
        EXPECT_TRUE(eng::AudioDevice::isOpen());
    }
    EXPECT_FALSE(eng::AudioDevice::isOpen());
}

} // namespace
