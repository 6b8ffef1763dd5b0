#pragma once
// The application's persistent data directory: one process-wide setting that
// every file of the game (save, preferences, event log) lives under.
#include <string>

namespace eng {

class DataDirectory {
public:
    // Uses `path` from now on (trailing separators dropped) and creates it when
    // missing. An empty path means the current directory.
    static void set(const std::string& path);

    // Forgets set(): get() returns the platform's per-user data directory again
    // (and forgets what was reported).
    static void reset();

    // The directory, without a trailing separator, so that a file name that
    // starts with '/' can be appended directly. Created when missing; a failure
    // to create it is logged as an error and the path is returned anyway (the
    // write that follows fails and says so).
    static std::string get();

    // Why the directory cannot be used (it cannot be created or written in),
    // or empty when it can. The error is logged once per run for each directory; the app
    // tells the player with this text.
    static std::string problem();
};

} // namespace eng
