#pragma once
// The skyhop program's options.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    long long frames = -1;             // stop after this many frames; -1: run until quit
    std::optional<std::uint64_t> seed; // seed of the shared random generator
    std::string dataDir;               // where saves and logs go; empty: the per-user data directory
    std::string inputFile;             // timeline of input events
    std::string reportFile;            // JSON summary written at exit
    std::string screenshotFile;        // PNG of the last frame
    std::string scene;                 // start scene; empty: the registered start scene
    int width = 540, height = 960;     // window (or offscreen) size in pixels
    bool fullPixelDensity = true;      // the window draws every pixel of a high-density screen
    std::string autopilot;             // skill of the autopilot that plays; empty: a person plays
    int runs = 0;                      // with the autopilot: end after this many runs; 0: play on
    bool showHelp = false;
};

struct ParseResult {
    Options options;
    std::string error; // empty when the command line is valid
};

ParseResult parseCommandLine(const std::vector<std::string>& args);
std::string usageText();

} // namespace app
