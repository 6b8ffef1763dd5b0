// Start-up of the game program, measured from outside: the time from
// launching the process to its exit after one drawn frame (start-up, the
// first frame, then a short shutdown: an upper bound of "start to first
// frame"), headless and, when a display is set, in a window through the
// software renderer; min / median / max over repeated launches. Then the
// peak resident memory of a headless 600-frame run of the Game scene.
//
//   startup_bench [launches]        (under xvfb-run for the window figures)
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Spread.h"

extern char** environ;

namespace {

struct Launch {
    double seconds = 0;
    long peakRssKb = 0;
    bool ok = false;
};

Launch launch(std::vector<std::string> args) {
    std::string dataDir = (std::filesystem::temp_directory_path() / "skyhop-startup-bench").string();
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    args.insert(args.begin(), SKYHOP_BINARY);
    args.push_back("--data-dir");
    args.push_back(dataDir);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    Launch result;
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        if (wait4(pid, &status, 0, &usage) == pid) {
            result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            result.peakRssKb = usage.ru_maxrss;
            result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
    }
    posix_spawn_file_actions_destroy(&quiet);
    return result;
}

// Launches `args` `count` times and prints the spread of the time to exit.
void timeLaunches(const char* label, const std::vector<std::string>& args, int count) {
    std::vector<double> ms;
    for (int i = 0; i < count; ++i) {
        Launch l = launch(args);
        if (!l.ok) {
            std::printf("%s: the program failed\n", label);
            return;
        }
        ms.push_back(l.seconds * 1000);
    }
    bench::printSpread(label, ms, "ms", "%.1f");
}

} // namespace

int main(int argc, char** argv) {
    int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    setenv("ALSOFT_DRIVERS", "null", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::printf("Start-up of %s, %d launches each\n", SKYHOP_BINARY, count);
    launch({"--headless", "--frames", "1"}); // warms the file cache
    timeLaunches("headless, start to exit after frame 1", {"--headless", "--frames", "1"}, count);
    if (std::getenv("DISPLAY")) {
        setenv("SDL_RENDER_DRIVER", "software", 1);
        timeLaunches("window (software), start to exit after frame 1", {"--frames", "1", "--size", "540x960"}, count);
    } else {
        std::printf("window: no DISPLAY set (run under xvfb-run for these figures)\n");
    }

    std::vector<double> rss;
    for (int i = 0; i < 3; ++i) {
        Launch l = launch({"--headless", "--frames", "600", "--scene", "Game", "--seed", "4"});
        if (l.ok) rss.push_back(static_cast<double>(l.peakRssKb) / 1024.0);
    }
    bench::printSpread("peak RSS, headless Game run of 600 frames", rss, "MiB", "%.1f");
    return 0;
}
