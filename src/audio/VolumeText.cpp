#include "audio/VolumeText.h"

#include <charconv>

namespace game {

std::string volumeText(float value) {
    char buffer[64]; // room for the largest float in fixed notation
    // Fixed notation: a slider near its end gives "0.0001", never "1e-04".
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (ec != std::errc()) return std::to_string(value);
    return std::string(buffer, end);
}

} // namespace game
