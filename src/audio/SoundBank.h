#pragma once
// The synthesised clips of this launch, shared by every scene load: read from
// the pack made at build time, or synthesised on first use (about 0.1 s for
// all of them) when the build has no pack.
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
