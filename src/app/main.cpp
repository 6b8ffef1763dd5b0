/*
 * Parses the command line and hands the options to the app, whose result becomes the exit code; a
 * parse error exits with 2, a help request with 0.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::parseCommandLine(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "skyhop: %s\n\n%s", parsed.error.c_str(), app::usageText().c_str());
        return 2;
    }
    if (parsed.options.showHelp) {
        std::fputs(app::usageText().c_str(), stdout);
        return 0;
    }
    return app::run(parsed.options);
}
