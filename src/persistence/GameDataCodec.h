#pragma once
// Turns a save record into its MS-NRBF stream and back. The reader accepts any
// library name, finds members by name (a missing one keeps its default, an extra
// primitive or string one is skipped) and never trusts a count or a length.
#include "persistence/GameData.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct GameDataDecoding {
    enum class Outcome {
        Record,     // `data` holds the record
        OtherClass, // a well-formed start of a stream whose root is another class
        Damaged,    // `problem` says what is wrong
    };
    Outcome outcome = Outcome::Damaged;
    GameData data;
    std::string problem;
    // Known members that came with another type than ours; they keep their zero.
    std::vector<std::string> ignoredMembers;
};

class GameDataCodec {
public:
    // The name under which the game's code library is known in the stream.
    static constexpr std::string_view kLibraryName = "Skyhop, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    static constexpr std::string_view kClassName = "GameData";
    // The volume of a record without a "master_volume" member.
    static constexpr float kDefaultVolume = 1.0f;

    static std::vector<std::uint8_t> encode(const GameData& data, std::string_view libraryName = kLibraryName);
    static GameDataDecoding decode(std::span<const std::uint8_t> bytes);
};

} // namespace game
