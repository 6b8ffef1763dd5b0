#include "audio/VolumeText.h"

#include <charconv>

namespace game {

std::string volumeText(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return std::to_string(value);
    return std::string(buffer, end);
}

} // namespace game
