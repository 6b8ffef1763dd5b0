/*
 * Builds the font list afresh on each call from the environment and the disk, keeping no state;
 * only the fixed paths are checked for existence.
 */
#include "platform/render/FontLocator.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace eng {

std::vector<std::string> fontFileCandidates() {
    std::vector<std::string> found;
    // getenv gives null for an unset variable, so the null test must come before reading the first
    // character.
    if (const char* env = std::getenv(kFontEnvVar); env && *env) found.emplace_back(env);
    // Debian and Ubuntu, Fedora, Arch, then Android's system font.
    static const char* const kInstalled[] = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/dejavu-sans-fonts/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
        "/system/fonts/Roboto-Bold.ttf",
        "/system/fonts/Roboto-Regular.ttf",
    };
    for (const char* path : kInstalled) {
        // With an error code passed in, a path that cannot be examined counts as absent instead of
        // throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) found.emplace_back(path);
    }
    return found;
}

} // namespace eng
