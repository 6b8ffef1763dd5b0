#include "app/App.h"

#include <SDL.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "app/DataDirectoryNotice.h"
#include "app/InputTimeline.h"
#include "app/Report.h"
#include "app/SdlEvents.h"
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

struct Window {
    SDL_Window* window = nullptr;
    ~Window() {
        if (window) SDL_DestroyWindow(window);
    }
};

void renderFrame(eng::Engine& engine, eng::RenderBackend& backend) {
    engine.scene().system<eng::RenderSystem>().render(backend);
}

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
    if (target - now > std::chrono::milliseconds(2))
        std::this_thread::sleep_for(target - now - std::chrono::milliseconds(1));
    while (std::chrono::steady_clock::now() < target)
        std::this_thread::yield();
}

} // namespace

int run(const Options& options) {
    if (!options.dataDir.empty()) eng::DataDirectory::set(options.dataDir);
    eng::Log::setFile(eng::DataDirectory::get() + "/skyhop.log");
    eng::Log::info(std::string("Skyhop ") + eng::Engine::version() + (options.headless ? " (headless)" : ""));

    std::optional<InputTimeline> timeline;
    if (!options.inputFile.empty()) {
        std::string error;
        timeline = InputTimeline::load(options.inputFile, error);
        if (!timeline) {
            std::fprintf(stderr, "skyhop: %s\n", error.c_str());
            return 2;
        }
    }

    eng::Engine engine;
    if (options.seed) engine.random().seed(*options.seed);
    engine.setPlatformName(SDL_GetPlatform());

    Window window;
    std::unique_ptr<eng::RenderBackend> backend;
    eng::SdlRenderBackend* windowRenderer = nullptr; // the backend above when there is a window
    if (options.headless) {
        eng::AudioDevice::open(false);
        backend = std::make_unique<eng::NullRenderBackend>(eng::PixelSize{options.width, options.height});
    } else {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            std::fprintf(stderr, "skyhop: cannot start the display: %s\n", SDL_GetError());
            return 1;
        }
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
        window.window = SDL_CreateWindow("Skyhop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                         options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window.window) {
            std::fprintf(stderr, "skyhop: cannot open a window: %s\n", SDL_GetError());
            SDL_Quit();
            return 1;
        }
        auto windowBackend = eng::SdlRenderBackend::createForWindow(window.window, engine.time().vSync);
        windowRenderer = windowBackend.get();
        backend = std::move(windowBackend);
        if (!backend) {
            std::fprintf(stderr, "skyhop: cannot create a renderer\n");
            return 1;
        }
        eng::AudioDevice::open(true);
    }

    tellPlayerIfDataDirectoryUnusable(window.window);
    scenes::registerScenes(engine);
    engine.loadSceneNow(options.scene.empty() ? scenes::startSceneName() : options.scene);
    if (engine.activeSceneName().empty()) {
        std::fprintf(stderr, "skyhop: unknown scene '%s'\n", options.scene.c_str());
        return 2;
    }

    long long frames = 0;
    auto clockStart = std::chrono::steady_clock::now();
    auto last = clockStart;
    bool running = true;
    bool vSync = engine.time().vSync;
    while (running && !engine.quitRequested()) {
        if (options.frames >= 0 && frames >= options.frames) break;
        auto frameStart = std::chrono::steady_clock::now();
        double dt = kHeadlessFrameTime;
        if (!options.headless) {
            dt = std::chrono::duration<double>(frameStart - last).count();
            last = frameStart;
            EventScale scale = eventScale(window.window, *backend);
            SDL_Event e;
            while (SDL_PollEvent(&e))
                if (!handleSdlEvent(e, engine, scale)) running = false;
        }
        if (timeline) timeline->applyDue(engine.time().realTime, engine);
        engine.frame(frames == 0 && !options.headless ? kHeadlessFrameTime : dt);
        ++frames;
        renderFrame(engine, *backend);
        if (windowRenderer && engine.time().vSync != vSync) {
            vSync = engine.time().vSync;
            windowRenderer->setVSync(vSync);
        }
        if (!options.headless) holdFrameRate(frameStart, engine.time().targetFrameRate);
    }

    // The end of the run is the application quitting, whatever ended it.
    engine.notifyQuit();

    int exitCode = 0;
    if (!options.screenshotFile.empty()) {
        if (options.headless) {
            // The last frame again, through the software renderer.
            auto offscreen = eng::SdlRenderBackend::createOffscreen({options.width, options.height});
            if (offscreen) renderFrame(engine, *offscreen);
            if (!offscreen || !offscreen->saveScreenshot(options.screenshotFile)) exitCode = 1;
        } else if (!backend->saveScreenshot(options.screenshotFile)) {
            exitCode = 1;
        }
    }
    if (!options.reportFile.empty() && !writeReport(options.reportFile, buildReport(engine, frames))) exitCode = 1;

    eng::Log::info("Frames: " + std::to_string(frames));
    eng::AudioDevice::close();
    backend.reset();
    if (!options.headless) SDL_Quit();
    eng::Log::setFile("");
    return exitCode;
}

} // namespace app
