/*
 * Builds save streams that tests feed to the loading code, both well-formed and broken.
 * buildStream turns a list of MemberValue entries into a stream, writing the declarations of all
 * members first and their values afterwards in the same order. damagedCases goes another way: it
 * encodes sampleRecord with the game's own codec and patches the bytes at places given by
 * SaveOffsets, so those constants must follow any change of the layout.
 */
#pragma once
// Save streams for tests: a sample record, streams built member by member (to
// reorder, drop, add or retype members) and a table of damaged files.
#include "persistence/GameData.h"
#include "persistence/GameDataCodec.h"
#include "persistence/NrbfWriter.h"

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace testing_support {

// The negative cube count, the counter at the int32 limit and the differing totals make mistakes
// of sign, width or order show. The version is not set here and keeps its default.
inline game::GameData sampleRecord() {
    game::GameData d;
    d.isRestart = true;
    d.score = 17;
    d.highScore = 42;
    d.cubes = -5;
    d.tutorial_done = true;
    d.isRocketRotationClockWise = false;
    d.master_volume = 0.37f;
    d.total_score = 1000;
    d.total_cubes = 2001;
    d.total_deaths_platform = 3;
    d.total_deaths_asteroids = 4;
    d.total_deaths_moon = 5;
    d.total_run_out_of_fuel = 6;
    d.total_fuel_cans_used = 7;
    d.total_magnet_used = 8;
    d.total_immunity_used = 9;
    d.total_lasers_used = 2147483647;
    return d;
}

// One member of a hand-built class record: its declaration and how its value is written.
struct MemberValue {
    game::NrbfMember member;
    // Runs after the whole class has been declared. Nothing here compares what it writes with the
    // declared type, so a test can make the two disagree.
    std::function<void(game::NrbfWriter&)> write;
};

// Writes raw unchanged and in order whatever the type is, so the caller picks the byte order and
// may give a width that does not fit the type.
inline MemberValue primitiveMember(std::string name, game::NrbfPrimitiveType type, std::vector<std::uint8_t> raw) {
    game::NrbfMember m{std::move(name), game::NrbfBinaryType::Primitive, type, {}, 0};
    return {m, [raw](game::NrbfWriter& w) {
                for (std::uint8_t b : raw)
                    w.writeByte(b);
            }};
}
inline MemberValue intMember(std::string name, std::int32_t v) {
    game::NrbfMember m{std::move(name), game::NrbfBinaryType::Primitive, game::NrbfPrimitiveType::Int32, {}, 0};
    return {m, [v](game::NrbfWriter& w) { w.writeInt32(v); }};
}
inline MemberValue boolMember(std::string name, bool v) {
    game::NrbfMember m{std::move(name), game::NrbfBinaryType::Primitive, game::NrbfPrimitiveType::Boolean, {}, 0};
    return {m, [v](game::NrbfWriter& w) { w.writeBoolean(v); }};
}
inline MemberValue floatMember(std::string name, float v) {
    game::NrbfMember m{std::move(name), game::NrbfBinaryType::Primitive, game::NrbfPrimitiveType::Single, {}, 0};
    return {m, [v](game::NrbfWriter& w) { w.writeSingle(v); }};
}
// The default id 3 stays clear of the ids buildStream hands out, 1 for the record and 2 for the
// library. Pass another id for a second string in the same stream.
inline MemberValue stringMember(std::string name, std::string v, std::int32_t objectId = 3) {
    game::NrbfMember m{std::move(name), game::NrbfBinaryType::String, game::NrbfPrimitiveType::None, {}, 0};
    return {m, [v, objectId](game::NrbfWriter& w) { w.writeStringObject(objectId, v); }};
}

// The 18 members of a record, in file order.
inline std::vector<MemberValue> standardMembers(const game::GameData& d) {
    return {
        stringMember("version", d.version),
        boolMember("isRestart", d.isRestart),
        intMember("score", d.score),
        intMember("highScore", d.highScore),
        intMember("cubes", d.cubes),
        boolMember("tutorial_done", d.tutorial_done),
        boolMember("isRocketRotationClockWise", d.isRocketRotationClockWise),
        floatMember("master_volume", d.master_volume),
        intMember("total_score", d.total_score),
        intMember("total_cubes", d.total_cubes),
        intMember("total_deaths_platform", d.total_deaths_platform),
        intMember("total_deaths_asteroids", d.total_deaths_asteroids),
        intMember("total_deaths_moon", d.total_deaths_moon),
        intMember("total_run_out_of_fuel", d.total_run_out_of_fuel),
        intMember("total_fuel_cans_used", d.total_fuel_cans_used),
        intMember("total_magnet_used", d.total_magnet_used),
        intMember("total_immunity_used", d.total_immunity_used),
        intMember("total_lasers_used", d.total_lasers_used),
    };
}

// The default library name has 70 characters, while SaveOffsets counts on the game's own name with
// 61. Its offsets therefore do not fit a stream built with the default.
inline std::vector<std::uint8_t> buildStream(const std::vector<MemberValue>& members,
                                             const std::string& className = "GameData",
                                             const std::string& library = "Assembly-CSharp, Version=0.0.0.0, "
                                                                          "Culture=neutral, PublicKeyToken=null") {
    game::NrbfWriter w;
    // The first number is the root id and has to equal the object id 1 of the class below.
    w.writeHeader({1, -1, 1, 0});
    w.writeLibrary({2, library});
    // The trailing 2 refers to the library record just written, which has to come before the class
    // that names it.
    game::NrbfClass info{1, className, {}, 2};
    for (const MemberValue& m : members)
        info.members.push_back(m.member);
    w.writeClassWithMembersAndTypes(info);
    for (const MemberValue& m : members)
        m.write(w);
    w.writeMessageEnd();
    return w.take();
}

// Offsets in a stream written with the game's own library name.
struct SaveOffsets {
    // The stream header takes 17 bytes: a type byte and four int32 values.
    static constexpr std::size_t library = 17;
    // 17 + 1 type byte + 4 id bytes + 1 length byte + 61 characters of library name = 84.
    static constexpr std::size_t classRecord = 84;
    static constexpr std::size_t memberCount = classRecord + 1 + 4 + 9;
    // The 18 member names have 262 characters and one length byte each, which makes 280.
    static constexpr std::size_t binaryTypes = memberCount + 4 + 280;
    static constexpr std::size_t primitiveTypes = binaryTypes + 18;
    // There are 17 entries for 18 members, because the string member version has no primitive
    // type.
    static constexpr std::size_t classLibraryId = primitiveTypes + 17;
    static constexpr std::size_t values = classLibraryId + 4;
    // Skips version (type byte, id, length byte and 5 characters, 11 in all), isRestart (1) and
    // score (4), giving 421 + 16 = 437.
    static constexpr std::size_t highScore = values + 11 + 1 + 4;
    static constexpr std::size_t messageEnd = 491;
};

struct DamagedCase {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

inline std::vector<DamagedCase> damagedCases() {
    const std::vector<std::uint8_t> good = game::GameDataCodec::encode(sampleRecord());
    std::vector<DamagedCase> cases;
    // Cuts out replacing bytes at the given offset and puts the new ones there, so the result may
    // be longer than the original. The range has to lie within good, as nothing checks it.
    auto changed = [&good](std::size_t at, std::vector<std::uint8_t> with, std::size_t replacing = 1) {
        std::vector<std::uint8_t> b = good;
        b.erase(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + replacing));
        b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), with.begin(), with.end());
        return b;
    };
    using O = SaveOffsets;
    // Cuts at each length from 0 to one byte short of the full stream, so each field boundary and
    // the inside of each field is hit.
    for (std::size_t n = 0; n < good.size(); ++n)
        cases.push_back(
            {"truncated to " + std::to_string(n), {good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n)}});
    cases.push_back({"header record type", changed(0, {0x01})});
    cases.push_back({"stream major version 2", changed(9, {0x02})});
    cases.push_back({"unknown record type", changed(O::library, {0x0D})});
    cases.push_back({"member count huge", changed(O::memberCount, {0xFF, 0xFF, 0xFF, 0x7F}, 4)});
    // Far more members than the file has bytes: must fail before anything is allocated for them.
    cases.push_back({"member count a billion", changed(O::memberCount, {0xFF, 0xFF, 0xFF, 0x3F}, 4)});
    cases.push_back({"member count negative", changed(O::memberCount, {0xFF, 0xFF, 0xFF, 0xFF}, 4)});
    // Replaces only the low byte of the little-endian count, turning 18 into 19.
    cases.push_back({"member count one more", changed(O::memberCount, {19})});
    // Five 7-bit groups take the place of the single length byte and decode to 2147483647. The
    // next case sets one more bit and passes 31 bits.
    cases.push_back({"string length huge", changed(O::library + 5, {0xFF, 0xFF, 0xFF, 0xFF, 0x07})});
    cases.push_back({"string length over 31 bits", changed(O::library + 5, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F})});
    cases.push_back({"string length of six bytes", changed(O::library + 5, {0x80, 0x80, 0x80, 0x80, 0x80, 0x01})});
    cases.push_back({"binary type out of range", changed(O::binaryTypes, {0x08})});
    // The second entry belongs to isRestart, the first to version.
    cases.push_back({"binary type object", changed(O::binaryTypes + 1, {0x02})});
    for (std::uint8_t type : {0, 4, 17, 18, 19, 255})
        cases.push_back({"primitive type " + std::to_string(type), changed(O::primitiveTypes, {type})});
    cases.push_back({"unknown library", changed(O::classLibraryId, {0x07})});
    // The record gets object id 5 while the header still names 1 as the root.
    cases.push_back({"record is not the root", changed(O::classRecord + 1, {0x05})});
    // Puts a second library record with id 2 in front of the class record, then restores the class
    // record's type byte 0x05.
    cases.push_back(
        {"library id used twice", changed(O::classRecord, {0x0C, 0x02, 0x00, 0x00, 0x00, 0x01, 'X', 0x05}, 1)});
    cases.push_back({"version is no string", changed(O::values, {0x08})});
    cases.push_back({"message end missing", changed(O::messageEnd, {0x0C})});
    cases.push_back({"record without member types", changed(O::classRecord, {0x03})});
    cases.push_back({"empty file", {}});
    // The fixed seed gives the same noise on each run, so a failure can be repeated.
    std::mt19937 random(20240611u);
    for (std::size_t size : {1u, 17u, 100u, 492u, 4096u}) {
        std::vector<std::uint8_t> noise(size);
        for (std::uint8_t& b : noise)
            b = static_cast<std::uint8_t>(random());
        cases.push_back({"random bytes " + std::to_string(size), noise});
    }
    return cases;
}

} // namespace testing_support
