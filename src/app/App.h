#pragma once
// The skyhop program: window or headless, one frame at a time, and the exit
// work (quit notification, screenshot, report).
//
// The desktop drives frames from run(); the browser drives them from its own
// main loop through App::frame(), so both play the same frames.
#include <memory>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"

namespace app {

class App {
public:
    // Sets everything up and loads the first scene. Null (with `exitCode` set
    // and the reason printed) when the program cannot start.
    static std::unique_ptr<App> start(const Options& options, int& exitCode);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Plays one frame: events, timeline, update, drawing. False once the run
    // is over (quit asked, window closed, frame limit reached); no frame was
    // played then.
    bool frame();
    // The exit work, once, after the last frame; returns the exit code.
    // Resources are released when the App is destroyed, finished or not.
    int finish();

    // The frame rate the game asks for (0: uncapped), for a pacer.
    int targetFrameRate() const;
    // The same summary --report writes.
    nlohmann::json report();

private:
    struct Parts;
    explicit App(std::unique_ptr<Parts> parts);
    std::unique_ptr<Parts> parts_;
};

// Runs the whole program on the desktop; returns the process exit code.
int run(const Options& options);

} // namespace app
