#include "audio/SoundBank.h"

#include <map>
#include <string>

#include "audio/SoundPack.h"
#include "audio/SoundSynth.h"
#include "platform/core/Log.h"
#include "platform/storage/WholeFile.h"

namespace game {
namespace {

using ClipMap = std::map<std::string, std::shared_ptr<const eng::AudioClip>, std::less<>>;

// The sounds packed at build time; none when this build has no pack or it
// cannot be read (then each sound is synthesised when first asked for).
void loadPack(ClipMap& cache) {
#ifdef SKYHOP_SOUND_PACK
    constexpr std::size_t kMaxPackBytes = 64u << 20;
    eng::FileReadResult file = eng::WholeFile::read(SKYHOP_SOUND_PACK, kMaxPackBytes);
    std::map<std::string, eng::AudioClip, std::less<>> sounds;
    if (file.status != eng::FileReadStatus::Ok || !SoundPack::read(file.bytes, sounds)) {
        eng::Log::warning(std::string("Sound pack not readable, synthesising the sounds instead: ") +
                          SKYHOP_SOUND_PACK);
        return;
    }
    for (auto& [name, clip] : sounds)
        cache.emplace(name, std::make_shared<const eng::AudioClip>(std::move(clip)));
#else
    (void)cache;
#endif
}

} // namespace

std::shared_ptr<const eng::AudioClip> SoundBank::clip(std::string_view name) {
    // Never destroyed: clips must not outlive the audio layer's own statics
    // at exit, and the process ending frees them anyway.
    static auto* cache = [] {
        auto* c = new ClipMap();
        loadPack(*c);
        return c;
    }();
    auto it = cache->find(name);
    if (it == cache->end())
        it =
            cache->emplace(std::string(name), std::make_shared<const eng::AudioClip>(SoundSynth::makeClip(name))).first;
    return it->second;
}

std::shared_ptr<const eng::AudioClip> SoundBank::engineLoopClip() { return clip(SoundSynth::engineLoop); }

std::shared_ptr<const eng::AudioClip> SoundBank::repellerHumClip() { return clip(SoundSynth::repellerHum); }

} // namespace game
