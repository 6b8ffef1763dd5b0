#include "app/App.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>

#include "app/AppResources.h"
#include "app/DataDirectoryNotice.h"
#include "app/InputTimeline.h"
#include "app/OnScreen.h"
#include "app/Report.h"
#include "app/SdlEvents.h"
#include "app/WindowPlacement.h"
#include "autopilot/Autopilot.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/storage/DataDirectory.h"
#include "scenes/RegisterScenes.h"

namespace app {
namespace {

constexpr double kHeadlessFrameTime = 1.0 / 60.0;

void renderFrame(eng::Engine& engine, eng::RenderBackend& backend) {
    engine.scene().system<eng::RenderSystem>().render(backend);
}

// Draws the frame, lets the scene's frame pacer wait, then shows the frame,
// so frames are shown on the pacer's schedule, not whenever the work ends.
void drawPaceAndPresent(eng::Engine& engine, eng::RenderBackend& backend) {
    auto& render = engine.scene().system<eng::RenderSystem>();
    render.draw(backend);
    engine.frameDrawn();
    render.present(backend);
}

// Gives the factors from window units to output pixels, then the output size: a 540x960 window
// with a 1080x1920 output gives 2, 2, 1080, 1920. A window size of 0 is treated as 1 to avoid
// dividing by zero.
EventScale eventScale(SDL_Window* window, const eng::RenderBackend& backend) {
    int w = 1, h = 1;
    SDL_GetWindowSize(window, &w, &h);
    eng::PixelSize out = backend.outputSize();
    return {out.w / float(w > 0 ? w : 1), out.h / float(h > 0 ? h : 1), float(out.w), float(out.h)};
}

// Sleeps most of the remaining frame time, then spins the last bit, to hold the cap.
void holdFrameRate(std::chrono::steady_clock::time_point frameStart, int fps) {
    if (fps <= 0) return;
    auto target = frameStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                   std::chrono::duration<double>(1.0 / fps));
    auto now = std::chrono::steady_clock::now();
    // At 60 fps a frame that took 5 ms has about 11.7 ms left: it sleeps for about 10.7 ms and
    // yields for the rest, since a sleep may overrun.
    if (target - now > std::chrono::milliseconds(2))
        std::this_thread::sleep_for(target - now - std::chrono::milliseconds(1));
    while (std::chrono::steady_clock::now() < target)
        std::this_thread::yield();
}

} // namespace

// Declared in the order of set-up; released in reverse, on every path.
struct App::Parts {
    Options options;
    LogSession log;
    std::optional<InputTimeline> timeline;
    eng::Engine engine;
    // The renderer depends on the window and the window on SDL's video subsystem, so video, window
    // and backend must stay in this order.
    SdlVideo video;
    SdlWindow window;
    std::unique_ptr<eng::RenderBackend> backend;
    eng::SdlRenderBackend* windowRenderer = nullptr; // the backend above when there is a window
    AudioOutput audio;
    std::optional<pilot::Autopilot> autopilot;

    long long frames = 0;
    std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
    bool running = true;
    bool finished = false;
    bool vSync = false;

    explicit Parts(const Options& o) : options(o), log(o.dataDir, o.headless) {}

    // Returns the exit code; 0 when the window (or offscreen output) is ready.
    int openOutput() {
        if (options.headless) {
            audio = AudioOutput(false);
            backend = std::make_unique<eng::NullRenderBackend>(eng::PixelSize{options.width, options.height});
            return 0;
        }
        video = SdlVideo::init();
        if (!video) {
            std::fprintf(stderr, "skyhop: cannot start the display: %s\n", SDL_GetError());
            return 1;
        }
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
        window = SdlWindow::create("Skyhop", options.width, options.height, options.fullPixelDensity);
        if (!window) {
            std::fprintf(stderr, "skyhop: cannot open a window: %s\n", SDL_GetError());
            return 1;
        }
        auto windowBackend = eng::SdlRenderBackend::createForWindow(window.get(), engine.time().vSync);
        // After the renderer: making an OpenGL one re-creates the window at its first place.
        placeOnScreen(window.get());
        // Only a screenshot reads a frame back; without one, frames go straight to the window.
        if (windowBackend) windowBackend->keepFramesReadable(!options.screenshotFile.empty());
        windowRenderer = windowBackend.get();
        backend = std::move(windowBackend);
        if (!backend) {
            std::fprintf(stderr, "skyhop: cannot create a renderer\n");
            return 1;
        }
        audio = AudioOutput(true);
        return 0;
    }
};

App::App(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}
App::~App() = default;

std::unique_ptr<App> App::start(const Options& options, int& exitCode) {
    auto p = std::make_unique<Parts>(options);
    if (!options.inputFile.empty()) {
        std::string error;
        // Loaded before the display opens, so a bad file ends with code 2 without a window
        // appearing.
        p->timeline = InputTimeline::load(options.inputFile, error);
        if (!p->timeline) {
            std::fprintf(stderr, "skyhop: %s\n", error.c_str());
            exitCode = 2;
            return nullptr;
        }
    }
    // Seeded before the scene loads, so random choices made during loading repeat too.
    if (options.seed) p->engine.random().seed(*options.seed);
    p->engine.setPlatformName(SDL_GetPlatform());
    if ((exitCode = p->openOutput()) != 0) return nullptr;

    tellPlayerIfDataDirectoryUnusable(p->window.get());
    scenes::registerScenes(p->engine);
    p->engine.loadSceneNow(options.scene.empty() ? scenes::startSceneName() : options.scene);
    if (p->engine.activeSceneName().empty()) {
        std::fprintf(stderr, "skyhop: unknown scene '%s'\n", options.scene.c_str());
        exitCode = 2;
        return nullptr;
    }
    if (!options.autopilot.empty())
        p->autopilot.emplace(*pilot::skillNamed(options.autopilot),
                             static_cast<std::uint32_t>(options.seed.value_or(1)), options.runs);
    p->vSync = p->engine.time().vSync;
    p->last = std::chrono::steady_clock::now();
    return std::unique_ptr<App>(new App(std::move(p)));
}

bool App::frame(bool paced) {
    Parts& p = *parts_;
    if (!p.running || p.finished || p.engine.quitRequested()) return false;
    if (p.options.frames >= 0 && p.frames >= p.options.frames) return false;
    double dt = kHeadlessFrameTime;
    if (!p.options.headless) {
        auto now = std::chrono::steady_clock::now();
        dt = std::chrono::duration<double>(now - p.last).count();
        p.last = now;
        EventScale scale = eventScale(p.window.get(), *p.backend);
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (!handleSdlEvent(e, p.engine, scale)) p.running = false;
    }
    if (p.timeline) {
        const eng::PixelSize shown = p.backend->outputSize();
        const eng::Vec2 scale{float(shown.w) / float(p.options.width), float(shown.h) / float(p.options.height)};
        p.timeline->applyDue(p.engine.time().realTime, p.engine, scale);
    }
    if (p.frames == 0 && !p.options.headless) dt = kHeadlessFrameTime;
    if (p.autopilot) p.autopilot->beforeFrame(p.engine, dt);
    p.engine.frame(dt);
    ++p.frames;
    // A scene loaded at the end of this frame has not laid itself out yet
    // (its starts and first updates come next frame): the screen keeps the
    // last frame one frame longer instead of flashing it half-made.
    if (!p.engine.sceneLoadedAtFrameEnd()) {
        if (paced && !p.options.headless)
            drawPaceAndPresent(p.engine, *p.backend);
        else
            renderFrame(p.engine, *p.backend);
    }
    // A mark for whoever times the start (the start-up benchmark reads it).
    if (p.frames == 1) eng::Log::info("First frame shown");
    if (p.windowRenderer && p.engine.time().vSync != p.vSync) {
        p.vSync = p.engine.time().vSync;
        p.windowRenderer->setVSync(p.vSync);
    }
    return true;
}

int App::finish() {
    Parts& p = *parts_;
    // A later call returns 0 and repeats nothing, so the caller must keep the first result.
    if (p.finished) return 0;
    p.finished = true;
    // The end of the run is the application quitting, whatever ended it.
    p.engine.notifyQuit();

    int exitCode = 0;
    const Options& o = p.options;
    if (!o.screenshotFile.empty()) {
        if (o.headless) {
            // The last frame again, through the software renderer.
            auto offscreen = eng::SdlRenderBackend::createOffscreen({o.width, o.height});
            if (offscreen) renderFrame(p.engine, *offscreen);
            if (!offscreen || !offscreen->saveScreenshot(o.screenshotFile)) exitCode = 1;
        } else if (!p.backend->saveScreenshot(o.screenshotFile)) {
            exitCode = 1;
        }
    }
    // Runs even when the screenshot failed; either failure makes the exit code 1.
    if (!o.reportFile.empty() && !writeReport(o.reportFile, report())) exitCode = 1;
    eng::Log::info("Frames: " + std::to_string(p.frames));
    return exitCode;
}

void App::notifyPause(bool paused) { parts_->engine.notifyPause(paused); }

int App::targetFrameRate() const { return parts_->engine.time().targetFrameRate; }

nlohmann::json App::report() {
    nlohmann::json r = buildReport(parts_->engine, parts_->frames);
    if (parts_->autopilot) r["autopilot"] = parts_->autopilot->report();
    return r;
}

nlohmann::json App::onScreen(const std::string& name) { return app::onScreen(parts_->engine.scene(), name); }

int run(const Options& options) {
    int exitCode = 0;
    auto app = App::start(options, exitCode);
    if (!app) return exitCode;
    for (;;) {
        auto frameStart = std::chrono::steady_clock::now();
        if (!app->frame(true)) break;
        if (!options.headless) holdFrameRate(frameStart, app->targetFrameRate());
    }
    return app->finish();
}

} // namespace app
