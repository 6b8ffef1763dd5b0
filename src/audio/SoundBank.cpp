#include "audio/SoundBank.h"

#include <map>
#include <string>

#include "audio/SoundSynth.h"

namespace game {

std::shared_ptr<const eng::AudioClip> SoundBank::clip(std::string_view name) {
    // Never destroyed: clips must not outlive the audio layer's own statics
    // at exit, and the process ending frees them anyway.
    static auto* cache = new std::map<std::string, std::shared_ptr<const eng::AudioClip>, std::less<>>();
    auto it = cache->find(name);
    if (it == cache->end())
        it =
            cache->emplace(std::string(name), std::make_shared<const eng::AudioClip>(SoundSynth::makeClip(name))).first;
    return it->second;
}

std::shared_ptr<const eng::AudioClip> SoundBank::engineLoopClip() { return clip(SoundSynth::engineLoop); }

std::shared_ptr<const eng::AudioClip> SoundBank::repellerHumClip() { return clip(SoundSynth::repellerHum); }

} // namespace game
