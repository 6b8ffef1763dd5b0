/*
 * Writes and reads the packed sounds as bytes. build synthesises each sound and appends its fields
 * through put; read walks the bytes with a bounds-checked cursor and collects the sounds in a
 * local map, which replaces the caller's only after everything has parsed. The two must agree on
 * the order and width of every field, so a layout change has to be made in both.
 */
#include "audio/SoundPack.h"

#include <cstring>
#include <string_view>

#include "audio/SoundSynth.h"

namespace game {
namespace {

constexpr std::string_view kMagic = "SKYSND1\n";

// Writes the low byte first whatever the host's byte order: 0x0102 in 2 bytes becomes 02 01. Bits
// above the given width are dropped.
void put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A cursor over bytes it does not own, so the vector must outlive it. The position moves only when
// take succeeds and never passes the end.
class Reader {
public:
    explicit Reader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
    bool take(std::size_t n) {
        // Compares with what is left rather than testing at_ + n, which could wrap around for a
        // large n.
        if (bytes_.size() - at_ < n) return false;
        at_ += n;
        return true;
    }
    bool number(std::uint32_t& value, int bytes) {
        if (!take(static_cast<std::size_t>(bytes))) return false;
        value = 0;
        // take has already moved the cursor past the number, so its bytes lie just behind at_.
        for (int i = 0; i < bytes; ++i)
            value |= static_cast<std::uint32_t>(bytes_[at_ - bytes + i]) << (8 * i);
        return true;
    }
    const std::uint8_t* at() const { return bytes_.data() + at_; }
    bool done() const { return at_ == bytes_.size(); }

private:
    const std::vector<std::uint8_t>& bytes_;
    std::size_t at_ = 0;
};

} // namespace

std::vector<std::uint8_t> SoundPack::build() {
    std::vector<std::uint8_t> out(kMagic.begin(), kMagic.end());
    const auto& names = SoundSynth::names();
    put(out, static_cast<std::uint32_t>(names.size()), 4);
    for (std::string_view name : names) {
        eng::AudioClip clip = SoundSynth::makeClip(name);
        put(out, static_cast<std::uint32_t>(name.size()), 2);
        out.insert(out.end(), name.begin(), name.end());
        put(out, static_cast<std::uint32_t>(clip.sampleRate()), 4);
        put(out, static_cast<std::uint32_t>(clip.sampleCount()), 4);
        for (std::int16_t s : clip.samples())
            put(out, static_cast<std::uint16_t>(s), 2);
    }
    return out;
}

bool SoundPack::read(const std::vector<std::uint8_t>& bytes, std::map<std::string, eng::AudioClip, std::less<>>& out) {
    Reader r(bytes);
    if (!r.take(kMagic.size()) || std::memcmp(bytes.data(), kMagic.data(), kMagic.size()) != 0) return false;
    std::uint32_t count = 0;
    if (!r.number(count, 4)) return false;
    std::map<std::string, eng::AudioClip, std::less<>> sounds;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t nameLength = 0, rate = 0, samples = 0;
        if (!r.number(nameLength, 2)) return false;
        // The pointer is taken before the cursor moves past the name, and read only after take has
        // confirmed the length.
        const auto* name = reinterpret_cast<const char*>(r.at());
        if (!r.take(nameLength)) return false;
        std::string key(name, nameLength);
        if (!r.number(rate, 4) || !r.number(samples, 4)) return false;
        const std::uint8_t* data = r.at();
        if (!r.take(std::size_t{samples} * 2)) return false;
        std::vector<std::int16_t> pcm(samples);
        // Joins the bytes low first, then reinterprets them as signed: FF FF is 65535, which
        // becomes -1.
        for (std::uint32_t k = 0; k < samples; ++k)
            pcm[k] = static_cast<std::int16_t>(data[2 * k] | (data[2 * k + 1] << 8));
        // When a name occurs twice, the later sound replaces the earlier one.
        sounds.insert_or_assign(std::move(key), eng::AudioClip(std::move(pcm), static_cast<int>(rate)));
    }
    // Bytes left over after the last sound make the whole pack invalid.
    if (!r.done()) return false;
    out = std::move(sounds);
    return true;
}

} // namespace game
