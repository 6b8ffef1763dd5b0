#pragma once
// The game's sounds, synthesised at start-up instead of loaded from files:
// every named sound the game plays ("Explosion", "Success", ...) plus the
// rocket's engine loop and the asteroid repeller's hum, which loop seamlessly.
// The same name and sample rate always give the same samples.
#include "platform/audio/AudioClip.h"

#include <string_view>
#include <vector>

namespace game {

class SoundSynth {
public:
    static constexpr std::string_view engineLoop = "EngineLoop";
    static constexpr std::string_view repellerHum = "RepellerHum";
    static constexpr int defaultSampleRate = 44100;

    // Every sound: the named sounds, then the two loops.
    static const std::vector<std::string_view>& names();
    static bool isLoop(std::string_view name);

    // Mono samples in -1 … 1, level-matched with the others. An unknown name,
    // or a sample rate outside 8000 … 96000 Hz, logs a warning and gives nothing.
    static std::vector<float> synthesize(std::string_view name, int sampleRate = defaultSampleRate);
    static eng::AudioClip makeClip(std::string_view name, int sampleRate = defaultSampleRate);
};

} // namespace game
