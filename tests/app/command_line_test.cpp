// The program's options: what a valid command line sets, and the message a
// broken one gets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

// Feeds argument lists straight to the parser, without starting the program. The result carries an
// error text and the options: an empty error means the options can be used, otherwise the text
// must name the problem.
TEST(CommandLine, ReadsEveryOption) {
    app::ParseResult r = app::parseCommandLine({"--headless", "--frames", "600", "--seed", "1", "--data-dir", "/tmp/d",
                                                "--input", "in.json", "--report", "r.json", "--screenshot", "s.png",
                                                "--scene", "Game", "--size", "720x1280"});
    ASSERT_EQ(r.error, "");
    const app::Options& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 600);
    // Must hold before the seed is read, as dereferencing an empty optional is undefined.
    ASSERT_TRUE(o.seed);
    EXPECT_EQ(*o.seed, 1u);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.inputFile, "in.json");
    EXPECT_EQ(o.reportFile, "r.json");
    EXPECT_EQ(o.screenshotFile, "s.png");
    EXPECT_EQ(o.scene, "Game");
    EXPECT_EQ(o.width, 720);
    EXPECT_EQ(o.height, 1280);
}

TEST(CommandLine, NothingGivenMeansAWindowedRunUntilQuit) {
    app::ParseResult r = app::parseCommandLine({});
    EXPECT_EQ(r.error, "");
    EXPECT_FALSE(r.options.headless);
    // A frame count given by the player is 0 or more, so -1 cannot be mistaken for one.
    EXPECT_EQ(r.options.frames, -1);
    EXPECT_FALSE(r.options.seed);
    EXPECT_EQ(r.options.scene, "");
}

TEST(CommandLine, ABrokenCommandLineSaysWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // A following word that starts with two dashes is not taken as a value, so "--input
    // --headless" lacks one. "-3" is taken as the value and then refused as a number. "50x50" has
    // the right form but is still refused.
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--headless", "extra"}, "unknown option 'extra'"},
        {{"--frames"}, "option --frames needs a value"},
        {{"--input", "--headless"}, "option --input needs a value"},
        {{"--frames", "-3"}, "--frames needs a whole number of frames, 0 or more, got '-3'"},
        {{"--frames", "ten"}, "--frames needs a whole number of frames, 0 or more, got 'ten'"},
        {{"--seed", "-1"}, "--seed needs a non-negative whole number, got '-1'"},
        {{"--size", "720"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", "50x50"}, "--size needs WIDTHxHEIGHT"},
        {{"--autopilot", "pro"}, "--autopilot needs a skill, novice, good or expert, got 'pro'"},
        {{"--runs", "0"}, "--runs needs a whole number of runs, 1 or more, got '0'"},
    };
    for (const Case& c : cases) {
        app::ParseResult r = app::parseCommandLine(c.args);
        // Only part of the message is compared, so the text around it may change.
        EXPECT_NE(r.error.find(c.says), std::string::npos) << c.args[0] << ": got \"" << r.error << '"';
    }
}

} // namespace
