// The sounds a launch reads from the build's pack are the very samples the
// synthesiser makes, and a damaged pack is refused whole.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "audio/SoundBank.h"
#include "audio/SoundPack.h"
#include "audio/SoundSynth.h"

namespace {

// Compares every sound handed to the game with a fresh synthesis, then reads a good pack and
// several damaged copies of it. The samples must be exactly equal, with no tolerance, so the pack
// may not store them with any loss. A refused pack must also leave the caller's map empty.
TEST(SoundPack, EverySoundTheGameGetsMatchesItsSynthesis) {
    for (std::string_view name : game::SoundSynth::names()) {
        SCOPED_TRACE(std::string(name));
        eng::AudioClip made = game::SoundSynth::makeClip(name);
        auto got = game::SoundBank::clip(name);
        ASSERT_TRUE(got);
        EXPECT_FALSE(got->empty());
        EXPECT_EQ(got->sampleRate(), made.sampleRate());
        EXPECT_EQ(got->samples(), made.samples());
    }
}

TEST(SoundPack, ADamagedPackIsRefusedAndLeavesNothingHalfRead) {
    const std::vector<std::uint8_t> pack = game::SoundPack::build();
    std::map<std::string, eng::AudioClip, std::less<>> sounds;
    // The untouched pack has to be readable first; otherwise the refusals below would prove
    // nothing about the damage.
    ASSERT_TRUE(game::SoundPack::read(pack, sounds));
    // A map keeps one entry per name, so an equal count also shows that no name was lost or stored
    // twice.
    EXPECT_EQ(sounds.size(), game::SoundSynth::names().size());

    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"cut short", {pack.begin(), pack.begin() + static_cast<long>(pack.size() / 2)}},
        {"trailing bytes",
         [&] {
             auto b = pack;
             b.push_back(0);
             return b;
         }()},
        {"wrong magic",
         [&] {
             auto b = pack;
             b[0] = 'X';
             return b;
         }()},
        {"huge count",
         [&] {
             auto b = pack;
             // Four bytes of 0xff read as an unsigned 32-bit count of 4294967295, far more sounds
             // than the remaining bytes could hold.
             b[8] = b[9] = b[10] = b[11] = 0xff;
             return b;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new map for each case, so nothing left over from an earlier one can hide a partial
        // read.
        std::map<std::string, eng::AudioClip, std::less<>> out;
        EXPECT_FALSE(game::SoundPack::read(c.bytes, out));
        EXPECT_TRUE(out.empty());
    }
}

} // namespace
