// Start-up of the game program, measured from outside: the time from
// launching the process to the log line it writes once its first frame is
// shown ("First frame shown", read from its standard error through a pipe),
// and to its exit after that frame (the shutdown included), headless and,
// when a display is set, in a window through the software renderer; min /
// median / max over repeated launches. Then the peak resident memory of a
// headless 600-frame run of the Game scene.
//
//   startup_bench [launches]        (under xvfb-run for the window figures)
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "Spread.h"

extern char** environ;

namespace {

constexpr std::string_view kFirstFrameLine = "First frame shown";

struct Launch {
    double firstFrameSeconds = 0; // until the log line; 0 when it never came
    double seconds = 0;           // until the exit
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

    int logPipe[2];
    if (pipe(logPipe) != 0) return {};
    posix_spawn_file_actions_t io;
    posix_spawn_file_actions_init(&io);
    posix_spawn_file_actions_addopen(&io, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&io, logPipe[1], 2);
    posix_spawn_file_actions_addclose(&io, logPipe[0]);
    Launch result;
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const bool spawned = posix_spawn(&pid, argv[0], &io, nullptr, argv.data(), environ) == 0;
    close(logPipe[1]);
    if (spawned) {
        // The log is unbuffered: each line arrives as it is written.
        std::string seen;
        char chunk[4096];
        for (ssize_t n; (n = read(logPipe[0], chunk, sizeof chunk)) > 0;) {
            seen.append(chunk, static_cast<std::size_t>(n));
            if (result.firstFrameSeconds == 0 && seen.find(kFirstFrameLine) != std::string::npos)
                result.firstFrameSeconds =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        int status = 0;
        rusage usage{};
        if (wait4(pid, &status, 0, &usage) == pid) {
            result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            result.peakRssKb = usage.ru_maxrss;
            result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
    }
    close(logPipe[0]);
    posix_spawn_file_actions_destroy(&io);
    result.ok = result.ok && result.firstFrameSeconds > 0;
    return result;
}

// Launches `args` `count` times and prints the spreads of the time to the
// first frame and to the exit.
void timeLaunches(const std::string& label, const std::vector<std::string>& args, int count) {
    std::vector<double> firstFrame, exit;
    for (int i = 0; i < count; ++i) {
        Launch l = launch(args);
        if (!l.ok) {
            std::printf("%s: the program failed or never showed a frame\n", label.c_str());
            return;
        }
        firstFrame.push_back(l.firstFrameSeconds * 1000);
        exit.push_back(l.seconds * 1000);
    }
    bench::printSpread((label + ", start to first frame shown").c_str(), firstFrame, "ms", "%.1f");
    bench::printSpread((label + ", start to exit after it").c_str(), exit, "ms", "%.1f");
}

} // namespace

int main(int argc, char** argv) {
    int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    setenv("ALSOFT_DRIVERS", "null", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::printf("Start-up of %s, %d launches each\n", SKYHOP_BINARY, count);
    launch({"--headless", "--frames", "1"}); // warms the file cache
    timeLaunches("headless", {"--headless", "--frames", "1"}, count);
    if (std::getenv("DISPLAY")) {
        setenv("SDL_RENDER_DRIVER", "software", 1);
        timeLaunches("window (software)", {"--frames", "1", "--size", "540x960"}, count);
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
