#pragma once
// The game's synthesised sounds stored in one file, made at build time so a
// launch reads them instead of synthesising them (which takes most of a
// start-up). The file: "SKYSND1\n", a 32-bit count, then per sound a 16-bit
// name length, the name, the sample rate and the sample count (32 bits
// each) and the 16-bit samples; all numbers little-endian.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace game {

class SoundPack {
public:
    // Synthesises every SoundSynth sound into the pack format.
    static std::vector<std::uint8_t> build();
    // The sounds of a pack; false (and `out` untouched) when the bytes are not a whole, valid pack.
    static bool read(const std::vector<std::uint8_t>& bytes, std::map<std::string, eng::AudioClip, std::less<>>& out);
};

} // namespace game
