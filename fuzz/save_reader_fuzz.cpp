// Feeds arbitrary bytes to the save reader. Beyond "no crash, no overflow, no
// runaway allocation" (the sanitizers and libFuzzer's limits watch those), it
// checks that whatever the reader accepts survives a write and a read again.
#include "persistence/GameDataCodec.h"

#include <bit>
#include <cstdint>
#include <cstdlib>

using game::GameData;
using game::GameDataCodec;
using game::GameDataDecoding;

namespace {

// Equal member by member; the volume bit for bit, so that a NaN read from a
// file must come back as the same NaN.
bool sameRecord(GameData a, GameData b) {
    if (std::bit_cast<std::uint32_t>(a.master_volume) != std::bit_cast<std::uint32_t>(b.master_volume)) return false;
    a.master_volume = b.master_volume = 0.0f;
    return a == b;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const GameDataDecoding decoded = GameDataCodec::decode({data, size});
    switch (decoded.outcome) {
    case GameDataDecoding::Outcome::Damaged:
        if (decoded.problem.empty()) std::abort(); // a damaged file must say why
        break;
    case GameDataDecoding::Outcome::OtherClass:
        break;
    case GameDataDecoding::Outcome::Record: {
        const GameDataDecoding again = GameDataCodec::decode(GameDataCodec::encode(decoded.data));
        if (again.outcome != GameDataDecoding::Outcome::Record || !again.ignoredMembers.empty() ||
            !sameRecord(again.data, decoded.data))
            std::abort();
        break;
    }
    }
    return 0;
}
