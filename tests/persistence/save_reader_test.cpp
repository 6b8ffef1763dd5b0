// Reading save streams written by this game, by another build of it, or by
// nobody in particular (damaged and hostile files).
#include "persistence/GameDataCodec.h"
#include "persistence/SaveStreams.h"

#include <gtest/gtest.h>

#include <algorithm>

using game::GameData;
using game::GameDataCodec;
using game::GameDataDecoding;
using game::NrbfPrimitiveType;
using Outcome = game::GameDataDecoding::Outcome;
using namespace testing_support;

TEST(SaveReader, RoundTripGivesBackEveryMember) {
    GameData extremes;
    // The lowest 32-bit value, spelled as a subtraction because 2147483648 does not fit an int
    // literal.
    extremes.highScore = -2147483647 - 1;
    extremes.cubes = 2147483647;
    extremes.master_volume = 1.0f;
    extremes.isRocketRotationClockWise = true;
    for (const GameData& d : {sampleRecord(), GameData{}, extremes}) {
        const GameDataDecoding decoded = GameDataCodec::decode(GameDataCodec::encode(d));
        ASSERT_EQ(decoded.outcome, Outcome::Record) << decoded.problem;
        EXPECT_EQ(decoded.data, d);
        // A stream from the game's own encoder has no member that the decoder should pass over.
        EXPECT_TRUE(decoded.ignoredMembers.empty());
    }
}

TEST(SaveReader, AcceptsAnyLibraryNameAndAnyVersionText) {
    GameData d = sampleRecord();
    d.version = "0.9-beta";
    for (const std::string& library : std::vector<std::string>{
             "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null", "", std::string(300, 'n')}) {
        // The 300-character name needs a two-byte length prefix, so this also covers lengths that
        // do not fit in seven bits.
        const GameDataDecoding decoded = GameDataCodec::decode(buildStream(standardMembers(d), "GameData", library));
        ASSERT_EQ(decoded.outcome, Outcome::Record) << decoded.problem;
        EXPECT_EQ(decoded.data, d);
    }
}

// Values lie in the stream in the order in which the names were declared, so the decoder must walk
// them in stream order but store each by its name.
TEST(SaveReader, FindsMembersByNameWhateverTheirOrder) {
    std::vector<MemberValue> members = standardMembers(sampleRecord());
    std::reverse(members.begin(), members.end());
    const GameDataDecoding decoded = GameDataCodec::decode(buildStream(members));
    ASSERT_EQ(decoded.outcome, Outcome::Record) << decoded.problem;
    EXPECT_EQ(decoded.data, sampleRecord());
}

TEST(SaveReader, MissingMembersKeepTheirDefault) {
    std::vector<MemberValue> members = standardMembers(sampleRecord());
    // Takes out a string, an integer, a float and a boolean, so the default of each kind of field
    // is checked.
    std::erase_if(members, [](const MemberValue& m) {
        return m.member.name == "version" || m.member.name == "highScore" || m.member.name == "master_volume" ||
               m.member.name == "tutorial_done";
    });
    const GameDataDecoding decoded = GameDataCodec::decode(buildStream(members));
    ASSERT_EQ(decoded.outcome, Outcome::Record) << decoded.problem;
    // The remaining fields still have to match the sample, which shows that a gap does not shift
    // the values after it.
    GameData expected = sampleRecord();
    expected.version.clear();
    expected.highScore = 0;
    expected.master_volume = 1.0f; // the full volume, not silence
    expected.tutorial_done = false;
    EXPECT_EQ(decoded.data, expected);
}

// Values carry no separators, so a skipped member must consume exactly its own bytes. An Int64
// skipped as 4 bytes instead of 8 would make the next member start in the middle of it. Char and
// Decimal have no fixed width: the two characters here take 2 and 4 bytes, and the decimal is text
// behind a length byte.
TEST(SaveReader, SkipsExtraMembersOfEveryPrimitiveTypeAndStrings) {
    std::vector<MemberValue> members = standardMembers(sampleRecord());
    std::vector<MemberValue> extras = {
        primitiveMember("a_long", NrbfPrimitiveType::Int64, {1, 2, 3, 4, 5, 6, 7, 8}),
        primitiveMember("a_double", NrbfPrimitiveType::Double, {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}),
        primitiveMember("a_byte", NrbfPrimitiveType::Byte, {0xFF}),
        primitiveMember("a_short", NrbfPrimitiveType::Int16, {1, 2}),
        primitiveMember("a_char", NrbfPrimitiveType::Char, {0xC3, 0xA9}),
        primitiveMember("a_wide_char", NrbfPrimitiveType::Char, {0xF0, 0x9F, 0x9A, 0x80}),
        primitiveMember("a_decimal", NrbfPrimitiveType::Decimal, {4, '1', '2', '.', '5'}),
        primitiveMember("a_time", NrbfPrimitiveType::DateTime, {0, 0, 0, 0, 0, 0, 0, 0}),
        stringMember("player_name", "Ada", 4),
        {{"nothing", game::NrbfBinaryType::String, NrbfPrimitiveType::None, {}, 0},
         [](game::NrbfWriter& w) { w.writeByte(10); }}, // ObjectNull
        {{"same_string", game::NrbfBinaryType::String, NrbfPrimitiveType::None, {}, 0},
         [](game::NrbfWriter& w) {
             // A reference is a type byte and an object id with no text of its own. The version
             // member comes earlier in the mixed list, so id 3 is already defined at this point.
             w.writeByte(9); // MemberReference to the version string
             w.writeInt32(3);
         }},
    };
    // Interleave: extras in front of, between and after the known members.
    std::vector<MemberValue> mixed;
    // Pairs an extra with a known member until the 11 extras run out; the last 7 known members
    // then follow one another.
    for (std::size_t i = 0; i < std::max(members.size(), extras.size()); ++i) {
        if (i < extras.size()) mixed.push_back(extras[i]);
        if (i < members.size()) mixed.push_back(members[i]);
    }
    const GameDataDecoding decoded = GameDataCodec::decode(buildStream(mixed));
    ASSERT_EQ(decoded.outcome, Outcome::Record) << decoded.problem;
    EXPECT_EQ(decoded.data, sampleRecord());
}

TEST(SaveReader, AKnownMemberOfAnotherTypeIsIgnored) {
    std::vector<MemberValue> members = standardMembers(sampleRecord());
    // The number 42 would fit the 32-bit field, but the declared type decides: no narrowing, no
    // conversion.
    members[3] = primitiveMember("highScore", NrbfPrimitiveType::Int64, {42, 0, 0, 0, 0, 0, 0, 0});
    members[2] = stringMember("score", "17", 5);
    const GameDataDecoding decoded = GameDataCodec::decode(buildStream(members));
    ASSERT_EQ(decoded.outcome, Outcome::Record) << decoded.problem;
    EXPECT_EQ(decoded.data.highScore, 0);
    EXPECT_EQ(decoded.data.score, 0);
    // The member right behind the two mismatched ones still reads correctly, so their bytes were
    // skipped in full.
    EXPECT_EQ(decoded.data.cubes, sampleRecord().cubes);
    // Names are reported in stream order, not in the order in which this test replaced them.
    EXPECT_EQ(decoded.ignoredMembers, (std::vector<std::string>{"score", "highScore"}));
}

TEST(SaveReader, BytesAfterTheEndOfTheStreamAreIgnored) {
    std::vector<std::uint8_t> bytes = GameDataCodec::encode(sampleRecord());
    bytes.insert(bytes.end(), {0xDE, 0xAD});
    const GameDataDecoding decoded = GameDataCodec::decode(bytes);
    ASSERT_EQ(decoded.outcome, Outcome::Record) << decoded.problem;
    EXPECT_EQ(decoded.data, sampleRecord());
}

TEST(SaveReader, ARootOfAnotherClassIsNoRecord) {
    // The members are those of a proper record, so the class name alone makes the difference.
    EXPECT_EQ(GameDataCodec::decode(buildStream(standardMembers(sampleRecord()), "PlayerSettings")).outcome,
              Outcome::OtherClass);
    // The class name has to match as a whole; a name that merely begins with GameData is another
    // class.
    EXPECT_EQ(GameDataCodec::decode(buildStream({intMember("level", 3)}, "GameDataOld")).outcome, Outcome::OtherClass);
}

TEST(SaveReader, DamagedStreamsAreNoRecordAndSayWhy) {
    // The save system tests run the same list through a file on disk.
    for (const DamagedCase& c : damagedCases()) {
        SCOPED_TRACE(c.name);
        const GameDataDecoding decoded = GameDataCodec::decode(c.bytes);
        EXPECT_EQ(decoded.outcome, Outcome::Damaged);
        EXPECT_FALSE(decoded.problem.empty());
    }
}

// Flips one bit at a time and decodes every variant: with the 61-character library name that is
// 492 bytes times 8 bits, or 3936 decodes.
TEST(SaveReader, EverySingleBitFlipIsSurvived) {
    // A flip in a value only changes that value; a flip in the structure must
    // be caught. Either way the reader stays inside the buffer (the sanitizer
    // build checks that) and gives a clear outcome.
    const std::vector<std::uint8_t> good = GameDataCodec::encode(sampleRecord());
    int damaged = 0;
    for (std::size_t at = 0; at < good.size(); ++at) {
        for (int bit = 0; bit < 8; ++bit) {
            std::vector<std::uint8_t> bytes = good;
            bytes[at] ^= static_cast<std::uint8_t>(1u << bit);
            const GameDataDecoding decoded = GameDataCodec::decode(bytes);
            // Damaged is not the only other outcome: a changed letter in the class name can also
            // make the root an object of another class.
            if (decoded.outcome == Outcome::Damaged) {
                ++damaged;
                EXPECT_FALSE(decoded.problem.empty()) << "byte " << at << " bit " << bit;
            }
            // The version string record takes the first 11 bytes of the values (type, id, length,
            // five characters). What follows up to the end mark is plain numbers and booleans,
            // where no bit pattern is rejected, not even a boolean byte other than 0 or 1.
            if (at >= SaveOffsets::values + 11 && at < SaveOffsets::messageEnd) {
                EXPECT_EQ(decoded.outcome, Outcome::Record) << "value byte " << at << " bit " << bit;
            }
            // Binary type codes run from 0 to 7, so a flip of bit 3 or higher leaves that range: 1
            // becomes 9, for example. A flip in the lower three bits can give another valid code,
            // so those are not asserted here.
            if (at == 0 || at == SaveOffsets::library || at == SaveOffsets::messageEnd ||
                (at >= SaveOffsets::binaryTypes && at < SaveOffsets::binaryTypes + 18 && bit >= 3)) {
                EXPECT_EQ(decoded.outcome, Outcome::Damaged) << "structure byte " << at << " bit " << bit;
            }
        }
    }
    // Shows that the branch above, with its check for a reason, has run at all.
    EXPECT_GT(damaged, 0);
}
