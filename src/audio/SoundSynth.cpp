/*
 * Turns a sound's name into samples: the matching recipe draws into a track, one-shot sounds get a
 * fade at the end, and the level is matched to the shared loudness. makeClip wraps the result as
 * an audio clip. Names, their order and the loop flags come from the recipe table.
 */
#include "audio/SoundSynth.h"

#include "audio/SoundSynthRecipes.h"
#include "audio/dsp/Level.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {
namespace {

// Every sound's loudest 50 ms sits near this RMS (about -15 dBFS) ...
constexpr float kLoudness = 0.18f;
// ... unless that would push its peak past -1 dBFS.
constexpr float kCeiling = 0.89f;

// Gives a pointer into the recipe table, or null for an unknown name.
const SoundRecipe* find(std::string_view name) {
    for (const SoundRecipe& r : soundRecipes())
        if (r.name == name) return &r;
    return nullptr;
}

} // namespace

const std::vector<std::string_view>& SoundSynth::names() {
    static const std::vector<std::string_view> all = [] {
        std::vector<std::string_view> v;
        for (const SoundRecipe& r : soundRecipes())
            v.push_back(r.name);
        return v;
    }();
    return all;
}

// An unknown name counts as not looping.
bool SoundSynth::isLoop(std::string_view name) {
    const SoundRecipe* r = find(name);
    return r && r->loop;
}

std::vector<float> SoundSynth::synthesize(std::string_view name, int sampleRate) {
    const SoundRecipe* recipe = find(name);
    if (!recipe) {
        eng::Log::warning("Sound synth: no recipe for \"" + std::string(name) + "\"");
        return {};
    }
    if (sampleRate < 8000 || sampleRate > 96000) {
        eng::Log::warning("Sound synth: sample rate " + std::to_string(sampleRate) + " Hz not supported");
        return {};
    }
    dsp::Track track(recipe->seconds, sampleRate);
    recipe->build(track);
    // The fade takes the last quarter, at most 0.3 s: 0.1 s for a 0.4 s sound, 0.3 s for a 1.8 s
    // one. Loops are left alone, since a fade would be heard at each repeat.
    if (!recipe->loop) track.fadeOut(std::min(0.3f, 0.25f * recipe->seconds));
    std::vector<float> samples = track.take();
    // The trim is in decibels: -2 multiplies the loudness by about 0.79, for a target near 0.143.
    dsp::matchLevel(samples, sampleRate, kLoudness * std::pow(10.0f, recipe->trimDb / 20.0f), kCeiling);
    return samples;
}

eng::AudioClip SoundSynth::makeClip(std::string_view name, int sampleRate) {
    const std::vector<float> samples = synthesize(name, sampleRate);
    // Empty samples mean the name or rate was refused, which synthesize has already logged.
    if (samples.empty()) return {};
    return eng::AudioClip::fromFloat(samples, sampleRate);
}

} // namespace game
