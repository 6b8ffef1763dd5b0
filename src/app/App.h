#pragma once
// The skyhop program: window or headless, the frame loop, and the exit work
// (quit notification, screenshot, report).
#include "app/CommandLine.h"

namespace app {

// Returns the process exit code.
int run(const Options& options);

} // namespace app
