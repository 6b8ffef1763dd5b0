/*
 * Turns the argument list into Options, going left to right and stopping at the first error. The
 * result then carries the message and whatever was set before it, so callers must test error
 * before using the options. A repeated option replaces its earlier value. Numbers pass through
 * parseNumber(), and range checks follow where they are needed.
 */
#include "app/CommandLine.h"

#include <charconv>

#include "autopilot/PilotSkill.h"

namespace app {
namespace {

template <class T> bool parseNumber(const std::string& text, T& out) {
    // from_chars skips no spaces and reports where it stopped, so the whole text must be used up:
    // "12" passes, while "12x", " 12" and an empty text fail. A number too large for T fails
    // through ec.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

} // namespace

std::string usageText() {
    return "Usage: skyhop [options]\n"
           "  --headless          no window, no sound, fixed frame time of 1/60 s\n"
           "  --frames N          stop after N frames (the application quits)\n"
           "  --seed S            seed the random generator (repeatable runs)\n"
           "  --data-dir DIR      where saves and logs go\n"
           "  --input FILE        apply a timeline of input events (JSON)\n"
           "  --report FILE       write a JSON summary at exit\n"
           "  --screenshot FILE   write a PNG of the last frame\n"
           "  --scene NAME        start in this scene (Menu or Game)\n"
           "  --size WxH          window size in pixels (default 540x960)\n"
           "  --autopilot LEVEL   let the autopilot play: novice, good or expert\n"
           "  --runs N            with --autopilot: end after N runs\n"
           "  --help              this text\n";
}

ParseResult parseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and advances i past it, so the loop does not read it as an
        // option. An argument starting with "--" counts as missing, which makes "--data-dir
        // --headless" an error. A single dash passes, so "--frames -5" reaches the range check.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                r.error = "option " + a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad option later in the list still sets an error.
            o.showHelp = true;
        } else if (a == "--frames") {
            if (!value(v)) return r;
            if (!parseNumber(v, o.frames) || o.frames < 0) {
                r.error = "--frames needs a whole number of frames, 0 or more, got '" + v + "'";
                return r;
            }
        } else if (a == "--seed") {
            // The unsigned type makes parseNumber() refuse "-1". Without this option o.seed stays
            // unset, and App::start() then leaves the engine's generator alone.
            std::uint64_t seed = 0;
            if (!value(v)) return r;
            if (!parseNumber(v, seed)) {
                r.error = "--seed needs a non-negative whole number, got '" + v + "'";
                return r;
            }
            o.seed = seed;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return r;
        } else if (a == "--input") {
            if (!value(o.inputFile)) return r;
        } else if (a == "--report") {
            if (!value(o.reportFile)) return r;
        } else if (a == "--screenshot") {
            if (!value(o.screenshotFile)) return r;
        } else if (a == "--scene") {
            if (!value(o.scene)) return r;
        } else if (a == "--size") {
            if (!value(v)) return r;
            // For "540x960" the x is at index 3, giving "540" and "960". "540x960x2" fails,
            // because "960x2" is not a whole number.
            auto x = v.find('x');
            if (x == std::string::npos || !parseNumber(v.substr(0, x), o.width) ||
                !parseNumber(v.substr(x + 1), o.height) || o.width < 90 || o.height < 160 || o.width > 8192 ||
                o.height > 8192) {
                r.error = "--size needs WIDTHxHEIGHT between 90x160 and 8192x8192, got '" + v + "'";
                return r;
            }
        } else if (a == "--autopilot") {
            if (!value(o.autopilot)) return r;
            // App::start() relies on this check when it looks the skill up again.
            if (!pilot::skillNamed(o.autopilot)) {
                r.error =
                    "--autopilot needs a skill, " + std::string(pilot::skillNames()) + ", got '" + o.autopilot + "'";
                return r;
            }
        } else if (a == "--runs") {
            if (!value(v)) return r;
            if (!parseNumber(v, o.runs) || o.runs < 1) {
                r.error = "--runs needs a whole number of runs, 1 or more, got '" + v + "'";
                return r;
            }
        } else {
            r.error = "unknown option '" + a + "'";
            return r;
        }
    }
    return r;
}

} // namespace app
