#include "audio/VolumeText.h"

#include "platform/core/Compat.h"

namespace game {

std::string volumeText(float value) {
    char buffer[32];
    auto [end, ec] = compat::toChars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return std::to_string(value);
    return std::string(buffer, end);
}

} // namespace game
