#pragma once
// How each of the game's sounds is made: its length, whether it loops, its
// level relative to the others, and the parts it mixes. Used by SoundSynth.
#include "audio/dsp/Track.h"

#include <span>
#include <string_view>

namespace game {

struct SoundRecipe {
    std::string_view name;
    float seconds;
    bool loop;
    float trimDb; // relative to the common loudness; quiet interface ticks sit below it
    void (*build)(dsp::Track&);
};

std::span<const SoundRecipe> soundRecipes();

} // namespace game
