#include "platform/storage/DataDirectory.h"

#include "platform/core/Log.h"

#include <SDL.h>

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

namespace eng {
namespace {

std::optional<std::string>& chosen() {
    static std::optional<std::string> path;
    return path;
}

std::string withoutTrailingSeparators(std::string path) {
    while (!path.empty() && path.back() == '/')
        path.pop_back();
    return path;
}

std::string platformDefault() {
    // SDL picks the per-user place the platform expects (XDG data home on
    // Linux, the app's files directory on Android) and creates it.
    char* pref = SDL_GetPrefPath("Skyhop", "Skyhop");
    if (!pref) {
        Log::error(std::string("Cannot find the data directory: ") + SDL_GetError() + "; using the current directory.");
        return ".";
    }
    std::string path = withoutTrailingSeparators(pref);
    SDL_free(pref);
    // "/" loses its only character; the empty string still prefixes "/data.dat" right.
    return path;
}

// Why the directory cannot be used, once found; empty while it is fine.
std::string& currentProblem() {
    static std::string text;
    return text;
}
std::string& reportedFor() {
    static std::string path;
    return path;
}

void setProblem(const std::string& dir, std::string text) {
    currentProblem() = std::move(text);
    // Every file of the game asks for the directory: say it once per run and place.
    if (reportedFor() == dir) return;
    reportedFor() = dir;
    Log::error(currentProblem());
}

// A folder that is there but read-only (a locked-down account, a read-only
// mount) fails every save just as one that cannot be created.
void checkWritable(const std::string& dir) {
    if (::access(dir.c_str(), W_OK | X_OK) == 0) {
        currentProblem().clear();
        return;
    }
    const int error = errno;
    setProblem(dir,
               "Cannot write in the data directory " + dir + ": " + std::strerror(error) + "; nothing will be saved.");
}

void ensureExists(const std::string& path) {
    const std::string dir = path.empty() ? "/" : path;
    std::error_code ec;
    if (std::filesystem::is_directory(dir, ec)) return checkWritable(dir);
    std::filesystem::create_directories(dir, ec);
    if (!ec && std::filesystem::is_directory(dir, ec)) return checkWritable(dir);
    setProblem(dir, "Cannot create the data directory " + dir + ": " +
                        (ec ? ec.message() : std::string("a file is in the way")) + "; nothing will be saved.");
}

} // namespace

void DataDirectory::set(const std::string& path) {
    chosen() = path.empty() ? std::string(".") : withoutTrailingSeparators(path);
    ensureExists(*chosen());
}

void DataDirectory::reset() {
    chosen().reset();
    currentProblem().clear();
    reportedFor().clear();
}

std::string DataDirectory::problem() {
    get();
    return currentProblem();
}

std::string DataDirectory::get() {
    if (!chosen()) chosen() = platformDefault();
    ensureExists(*chosen());
    return *chosen();
}

} // namespace eng
