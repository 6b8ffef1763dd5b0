/*
 * Picks one font path by taking the environment's choice unchecked, then probing fixed paths in
 * order, so an earlier entry wins over a later one.
 */
#include "platform/render/FontLocator.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace eng {

std::string findFontFile() {
    if (const char* env = std::getenv(kFontEnvVar); env && *env) return env;
    // Debian and Ubuntu, Fedora, Arch, then Android's system font.
    static const char* const kCandidates[] = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/dejavu-sans-fonts/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
        "/system/fonts/Roboto-Bold.ttf",
        "/system/fonts/Roboto-Regular.ttf",
    };
    for (const char* path : kCandidates) {
        // With an error code, a failed lookup gives false instead of throwing, and the search goes
        // on.
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    return {};
}

} // namespace eng
