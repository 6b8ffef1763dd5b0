// The save file's bytes, as another program reading MS-NRBF expects them.
#include "persistence/GameDataCodec.h"
#include "persistence/SaveStreams.h"
#include "platform/core/Compat.h"

#include <gtest/gtest.h>

#include <cstring>

using game::GameData;
using game::GameDataCodec;
using testing_support::sampleRecord;
using testing_support::SaveOffsets;

namespace {

// Builds the expected stream by hand, independent of the writer.
struct Bytes {
    // The stream so far; the layout test compares it whole with the encoder's output.
    std::vector<std::uint8_t> b;
    // The comma expression appends and then yields the object, which is what lets the calls be
    // chained.
    Bytes& u8(std::uint8_t v) { return b.push_back(v), *this; }
    // Appends four bytes, lowest first: 18 becomes 12 00 00 00 in hex, and -1 becomes FF FF FF FF.
    // The cast to unsigned makes the shift work on the plain bit pattern of negative values.
    Bytes& i32(std::int32_t v) {
        for (int i = 0; i < 4; ++i)
            u8(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        return *this;
    }
    // Writes the bit pattern of the float, not its rounded value: 0.5f is 0x3F000000 and goes out
    // as 00 00 00 3F.
    Bytes& f32(float v) { return i32(compat::bitCast<std::int32_t>(v)); }
    // Writes the length and then the text. One length byte carries seven bits, so this helper
    // holds just for texts under 128 bytes.
    Bytes& str(std::string_view s) {
        EXPECT_LT(s.size(), 128u);
        u8(static_cast<std::uint8_t>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
};

// The order matters: the type codes and the values in the layout test follow the same sequence,
// and nothing but position ties them to a name.
const char* const kMemberNames[18] = {
    "version",
    "isRestart",
    "score",
    "highScore",
    "cubes",
    "tutorial_done",
    "isRocketRotationClockWise",
    "master_volume",
    "total_score",
    "total_cubes",
    "total_deaths_platform",
    "total_deaths_asteroids",
    "total_deaths_moon",
    "total_run_out_of_fuel",
    "total_fuel_cans_used",
    "total_magnet_used",
    "total_immunity_used",
    "total_lasers_used",
};

} // namespace

TEST(SaveFormat, StreamIsByteForByteTheDocumentedLayout) {
    const GameData d = sampleRecord();
    const std::string_view library = GameDataCodec::kLibraryName;
    ASSERT_EQ(library, "Skyhop, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");

    Bytes e;
    // Record type 0, root object id 1, header id -1, format version 1.0. The root id is the id
    // given to the class record below.
    e.u8(0).i32(1).i32(-1).i32(1).i32(0);   // serialisation header
    e.u8(12).i32(2).str(library);           // library
    e.u8(5).i32(1).str("GameData").i32(18); // class with members and types
    for (const char* name : kMemberNames)
        e.str(name);
    // One kind per member: 1 is a string (version), 0 a primitive (the other 17).
    e.u8(1);
    for (int i = 0; i < 17; ++i)
        e.u8(0);
    // Primitive codes for the members after version: 1 is Boolean, 8 is Int32, 11 is Single. A
    // string member has no entry here, so 7 codes plus the 10 totals below make 17.
    for (std::uint8_t t : {1, 8, 8, 8, 1, 1, 11})
        e.u8(t);
    for (int i = 0; i < 10; ++i)
        e.u8(8);
    // The class refers back to its library by the id 2 given above.
    e.i32(2);
    e.u8(6).i32(3).str("1.0.8"); // version string object
    e.u8(d.isRestart).i32(d.score).i32(d.highScore).i32(d.cubes);
    e.u8(d.tutorial_done).u8(d.isRocketRotationClockWise).f32(d.master_volume);
    for (std::int32_t v : {d.total_score, d.total_cubes, d.total_deaths_platform, d.total_deaths_asteroids,
                           d.total_deaths_moon, d.total_run_out_of_fuel, d.total_fuel_cans_used, d.total_magnet_used,
                           d.total_immunity_used, d.total_lasers_used})
        e.i32(v);
    e.u8(11); // message end

    const std::vector<std::uint8_t> bytes = GameDataCodec::encode(d);
    // The fixed part adds up as 17 for the header, 6 around the library name, 18 for the class
    // record's start, 280 for the member names with their length bytes, 35 for types, 4 for the
    // library id, 11 for the version string, 59 for the other values and 1 for the end.
    EXPECT_EQ(bytes.size(), 431 + library.size());
    EXPECT_EQ(bytes, e.b);

    // A few landmarks, for whoever reads a hex dump of a save file.
    EXPECT_EQ(bytes[SaveOffsets::library], 12);
    EXPECT_EQ(bytes[SaveOffsets::classRecord], 5);
    EXPECT_EQ(bytes[SaveOffsets::values], 6);
    std::int32_t highScore;
    // Copied rather than read through a cast pointer, since the offset need not be aligned for an
    // int. The comparison takes a little-endian host for granted.
    std::memcpy(&highScore, &bytes[SaveOffsets::highScore], 4);
    EXPECT_EQ(highScore, 42);
    EXPECT_EQ(bytes[SaveOffsets::messageEnd], 11);
    EXPECT_EQ(bytes.size(), SaveOffsets::messageEnd + 1);
}

TEST(SaveFormat, LongLibraryNameTakesATwoByteLengthPrefix) {
    const std::string library(200, 'L');
    const std::vector<std::uint8_t> bytes = GameDataCodec::encode(GameData{}, library);
    // One byte more than the 431 of the layout test, for the second length byte.
    EXPECT_EQ(bytes.size(), 432 + library.size());
    // The name's length starts at 22: 17 header bytes, then the library record's type byte and its
    // four-byte id.
    EXPECT_EQ(bytes[22], 0xC8); // 200 = 0b1'1001000: low seven bits with the "more" flag...
    EXPECT_EQ(bytes[23], 0x01); // ...then the rest
    EXPECT_EQ(bytes[24], 'L');
    const auto decoded = GameDataCodec::decode(bytes);
    EXPECT_EQ(decoded.outcome, game::GameDataDecoding::Outcome::Record);
}

TEST(SaveFormat, RecordIsStampedWithTheCurrentVersion) {
    struct Manager { // the fields a data manager holds, under its own names
        bool isRestart = true;
        std::int32_t score = 3, highscore = 99, cubes = 12;
        bool tutorial_done = true, isRocketRotationClockWise = true;
        float master_volume = 0.5f;
        std::int32_t total_score = 1, total_cubes = 2, total_deaths_platform = 3, total_deaths_asteroids = 4,
                     total_deaths_moon = 5, total_run_out_of_fuel = 6, total_fuel_cans_used = 7, total_magnet_used = 8,
                     total_immunity_used = 9, total_lasers_used = 10;
    } manager;
    // The manager has no version field, so the version text has to come from the record itself.
    // Its highscore lands in highScore despite the different spelling.
    const GameData d(manager);
    EXPECT_EQ(d.version, "1.0.8");
    EXPECT_EQ(d.highScore, 99);
    EXPECT_EQ(d.score, 3);
    EXPECT_EQ(d.total_deaths_moon, 5);
    EXPECT_EQ(d.total_lasers_used, 10);
    // GetData hands out the record itself, not a copy.
    EXPECT_EQ(&d.GetData(), &d);

    const std::vector<std::uint8_t> bytes = GameDataCodec::encode(d);
    // Skips the string record's type byte, four-byte id and length byte, 6 in all, and then takes
    // the five characters.
    EXPECT_EQ(std::string(bytes.begin() + SaveOffsets::values + 6, bytes.begin() + SaveOffsets::values + 11), "1.0.8");
}
