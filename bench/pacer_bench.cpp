// The frame pacer on the real "Game" scene (drawn into the null backend),
// on the wall clock, side by side with the pacing the app had before it: a
// cap measured from the start of each frame, the frame shown as soon as its
// work was done. For each, 600 paced frames quiet (the game's own work) and
// loaded (1 to 10 ms more work per frame, drawn at random): the p50, p99 and
// worst deviation of the interval between shown frames from 1/60 s, and the
// share of a core spent spinning; the pacer with its own 10 ms spin and with 2 ms.
//
//   pacer_bench [frames] [runs]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Spread.h"
#include "effects/FrameRateManager.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/storage/DataDirectory.h"
#include "scenes/RegisterScenes.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kPeriod = 1.0 / 60.0;

double since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// The system clock, keeping count of the time the pacer spent asleep.
class SleepCountingClock : public eng::RealClock {
public:
    double slept = 0;
    double now() override { return eng::RealClock::system().now(); }
    void sleepMs(int ms) override {
        auto start = Clock::now();
        eng::RealClock::system().sleepMs(ms);
        slept += since(start);
    }
};

// Busy work of the given length, as a heavy frame would do.
void burn(double seconds) {
    auto start = Clock::now();
    while (since(start) < seconds) {
    }
}

// The app's pacing before the frame pacer: sleep, then yield-spin to 1/60 s
// after the frame started; the frame had been shown before it.
double holdFromFrameStart(Clock::time_point frameStart) {
    auto target = frameStart + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kPeriod));
    auto now = Clock::now();
    if (target - now > std::chrono::milliseconds(2))
        std::this_thread::sleep_for(target - now - std::chrono::milliseconds(1));
    auto spinStart = Clock::now();
    while (Clock::now() < target)
        std::this_thread::yield();
    return since(spinStart);
}

struct Result {
    std::vector<double> deviationsMs;
    double spinShare = 0;
};

// margin 0: the app's pacing before the frame pacer.
Result run(double margin, bool loaded, int frames) {
    bool pacer = margin > 0;
    std::string dir = (std::filesystem::temp_directory_path() / "skyhop-pacer-bench").string();
    std::filesystem::create_directories(dir);
    eng::DataDirectory::set(dir);
    SleepCountingClock clock;
    eng::Engine engine;
    engine.setRealClock(&clock);
    engine.random().seed(3);
    scenes::registerScenes(engine);
    engine.loadSceneNow("Game");
    if (margin > 0) engine.scene().findObjectOfType<game::FrameRateManager>()->spinMargin = margin;
    eng::NullRenderBackend backend({540, 960});
    auto& render = engine.scene().system<eng::RenderSystem>();
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> extraWork(0.001, 0.010);

    Result r;
    std::vector<double> shownAt;
    double spin = 0;
    auto start = Clock::now();
    for (int i = 0; i <= frames; ++i) {
        auto frameStart = Clock::now();
        engine.frame(kPeriod);
        if (loaded) burn(extraWork(rng));
        if (pacer) {
            render.draw(backend);
            double slept = clock.slept;
            auto waitStart = Clock::now();
            engine.frameDrawn();
            spin += since(waitStart) - (clock.slept - slept);
            render.present(backend);
            shownAt.push_back(since(start));
        } else {
            render.render(backend);
            shownAt.push_back(since(start));
            spin += holdFromFrameStart(frameStart);
        }
    }
    double wall = since(start);
    for (std::size_t i = 1; i < shownAt.size(); ++i)
        r.deviationsMs.push_back(std::fabs(shownAt[i] - shownAt[i - 1] - kPeriod) * 1000);
    r.spinShare = spin / wall;
    engine.scene().clearForLoad();
    eng::DataDirectory::reset();
    std::filesystem::remove_all(dir);
    return r;
}

struct Config {
    const char* label;
    double margin;
    bool loaded;
};

} // namespace

int main(int argc, char** argv) {
    int frames = argc > 1 ? std::max(600, std::atoi(argv[1])) : 600;
    int repetitions = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    setenv("ALSOFT_DRIVERS", "null", 0);
    eng::Log::setEcho(false);
    eng::AudioDevice::open(false);
    const Config configs[] = {
        {"before: cap from frame start, quiet", 0, false},
        {"pacer (spin 10 ms), quiet", game::FrameRateManager::defaultSpinMargin, false},
        {"pacer (spin 2 ms), quiet", 0.002, false},
        {"before: cap from frame start, loaded", 0, true},
        {"pacer (spin 10 ms), loaded", game::FrameRateManager::defaultSpinMargin, true},
        {"pacer (spin 2 ms), loaded", 0.002, true},
    };
    constexpr std::size_t n = std::size(configs);
    std::vector<double> p50[n], p99[n], worst[n], spin[n];
    for (int rep = 0; rep < repetitions; ++rep) // interleaved, so the machine's moods fall on all alike
        for (std::size_t i = 0; i < n; ++i) {
            Result r = run(configs[i].margin, configs[i].loaded, frames);
            p50[i].push_back(bench::percentile(r.deviationsMs, 0.5));
            p99[i].push_back(bench::percentile(r.deviationsMs, 0.99));
            worst[i].push_back(bench::percentile(r.deviationsMs, 1));
            spin[i].push_back(r.spinShare * 100);
        }
    std::printf("Shown-frame interval against 1/60 s, %d frames per run, %d runs: deviation in ms, "
                "min / median / max over the runs\n",
                frames, repetitions);
    for (std::size_t i = 0; i < n; ++i) {
        std::printf("%s\n", configs[i].label);
        bench::printSpread("  p50 deviation", p50[i], "ms", "%.3f");
        bench::printSpread("  p99 deviation", p99[i], "ms", "%.3f");
        bench::printSpread("  worst deviation", worst[i], "ms", "%.3f");
        bench::printSpread("  share of a core spinning", spin[i], "%", "%.1f");
    }
    eng::AudioDevice::close();
    return 0;
}
