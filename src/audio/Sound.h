#pragma once
// One named sound of the audio manager.
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"

namespace game {

struct Sound {
    std::string name; // compared exactly, case-sensitive
    std::shared_ptr<const eng::AudioClip> clip;
    float volume = 1;                  // 0 … 1
    float pitch = 1;                   // 0.1 … 3
    eng::Ref<eng::AudioSource> source; // made at set-up
};

} // namespace game
