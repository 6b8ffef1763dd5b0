#pragma once
// Colour channel 0..1 to an 8-bit value, clamped and rounded.
#include <cstdint>

namespace eng {

inline std::uint8_t channelToByte(float v) {
    if (!(v > 0)) return 0; // also NaN
    if (v >= 1) return 255;
    return std::uint8_t(v * 255.f + 0.5f);
}

} // namespace eng
