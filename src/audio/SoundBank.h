#pragma once
// The synthesised clips of this launch, made once on first use and shared by
// every scene load (synthesising all of them takes about 0.1 s).
#include <memory>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace game {

class SoundBank {
public:
    // The clip of a SoundSynth name; an empty clip for an unknown name (the
    // synthesiser logs it once).
    static std::shared_ptr<const eng::AudioClip> clip(std::string_view name);
    static std::shared_ptr<const eng::AudioClip> engineLoopClip();
    static std::shared_ptr<const eng::AudioClip> repellerHumClip();
};

} // namespace game
