/*
 * Writes a GameData as a single class record in a .NET binary stream and reads it back, with the
 * kFields table driving both directions. Encoding emits header, library, class description, member
 * values and end mark; decoding expects the same sequence. Read errors collect in the reader and
 * become a Damaged result at the ok() checks, so values read before a check count for nothing
 * until it passes. Decoded data is valid only when the outcome is Record.
 */
#include "persistence/GameDataCodec.h"

#include "persistence/NrbfReader.h"
#include "persistence/NrbfWriter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <set>
#include <variant>

namespace game {
namespace {

// Object ids of the stream: the record, its library, its version string.
constexpr std::int32_t kRootId = 1;
// The class record names its library by this id, so both places must use the same one.
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kVersionId = 3;

using MemberPointer =
    std::variant<std::string GameData::*, bool GameData::*, std::int32_t GameData::*, float GameData::*>;

// Pairs a name in the file with the member that holds it. The variant's alternative also fixes the
// type in the stream, so a new member needs only a table row if its type is one of these four.
struct Field {
    const char* name;
    MemberPointer member;
};

// The members in file order.
const std::array<Field, 18> kFields{{
    {"version", &GameData::version},
    {"isRestart", &GameData::isRestart},
    {"score", &GameData::score},
    {"highScore", &GameData::highScore},
    {"cubes", &GameData::cubes},
    {"tutorial_done", &GameData::tutorial_done},
    {"isRocketRotationClockWise", &GameData::isRocketRotationClockWise},
    {"master_volume", &GameData::master_volume},
    {"total_score", &GameData::total_score},
    {"total_cubes", &GameData::total_cubes},
    {"total_deaths_platform", &GameData::total_deaths_platform},
    {"total_deaths_asteroids", &GameData::total_deaths_asteroids},
    {"total_deaths_moon", &GameData::total_deaths_moon},
    {"total_run_out_of_fuel", &GameData::total_run_out_of_fuel},
    {"total_fuel_cans_used", &GameData::total_fuel_cans_used},
    {"total_magnet_used", &GameData::total_magnet_used},
    {"total_immunity_used", &GameData::total_immunity_used},
    {"total_lasers_used", &GameData::total_lasers_used},
}};

// Derives the stream's type description from the member pointer's C++ type, so the table cannot
// disagree with the struct. The encoder writes this description and the decoder compares incoming
// members with it.
NrbfMember memberFor(const Field& field) {
    NrbfMember member;
    member.name = field.name;
    std::visit(
        [&member](auto pointer) {
            using T = std::remove_reference_t<decltype(GameData{}.*pointer)>;
            if constexpr (std::is_same_v<T, std::string>) {
                member.type = NrbfBinaryType::String;
            } else {
                member.type = NrbfBinaryType::Primitive;
                // Only bool, float and int32 reach this branch; a further type in the variant
                // would be labelled Int32 unless it gets its own case.
                member.primitive = std::is_same_v<T, bool>    ? NrbfPrimitiveType::Boolean
                                   : std::is_same_v<T, float> ? NrbfPrimitiveType::Single
                                                              : NrbfPrimitiveType::Int32;
            }
        },
        field.member);
    return member;
}

// Returns null for a name this record does not have; readValues then reads the value and drops it.
const Field* findField(const std::string& name) {
    const auto it = std::find_if(kFields.begin(), kFields.end(), [&name](const Field& f) { return name == f.name; });
    return it == kFields.end() ? nullptr : &*it;
}

// The primitive kind counts only when both are primitives; for strings it carries no meaning.
bool sameType(const NrbfMember& a, const NrbfMember& b) {
    return a.type == b.type && (a.type != NrbfBinaryType::Primitive || a.primitive == b.primitive);
}

// Stores a primitive value into the field it belongs to (types already match).
void assign(GameData& data, const Field& field, const NrbfPrimitive& value) {
    // The casts keep the low 32 bits as a pattern: 0xFFFFFFFF becomes -1 as an int32, and
    // 0x3F800000 becomes 1.0 as a float. A string member matches no branch and is left alone.
    std::visit(
        [&data, &value](auto pointer) {
            using T = std::remove_reference_t<decltype(data.*pointer)>;
            if constexpr (std::is_same_v<T, bool>)
                data.*pointer = value.bits != 0;
            else if constexpr (std::is_same_v<T, std::int32_t>)
                data.*pointer = static_cast<std::int32_t>(static_cast<std::uint32_t>(value.bits));
            else if constexpr (std::is_same_v<T, float>)
                data.*pointer = std::bit_cast<float>(static_cast<std::uint32_t>(value.bits));
        },
        field.member);
}

GameDataDecoding damaged(std::string problem) {
    GameDataDecoding result;
    result.outcome = GameDataDecoding::Outcome::Damaged;
    result.problem = std::move(problem);
    return result;
}

// Kept apart from damage so that a caller can tell a foreign stream from a broken one.
GameDataDecoding otherClass() {
    GameDataDecoding result;
    result.outcome = GameDataDecoding::Outcome::OtherClass;
    return result;
}

// A string member's value: a string object, a null, or a reference to a string
// met before. Returns false when it is none of them.
bool readStringValue(NrbfReader& reader, std::string* target) {
    switch (static_cast<NrbfRecordType>(reader.readByte())) {
    case NrbfRecordType::BinaryObjectString: {
        // The object id is read only to move past it.
        reader.readInt32();
        std::string value = reader.readString();
        if (target) *target = std::move(value);
        return true;
    }
    // A null has no payload, and the target keeps its value; decode has emptied the version
    // beforehand.
    case NrbfRecordType::ObjectNull:
        return true;
    case NrbfRecordType::MemberReference:
        reader.readInt32();
        return true;
    default:
        return false;
    }
}

// Reads the member values of a GameData class record into `result.data`.
void readValues(NrbfReader& reader, const NrbfClass& info, GameDataDecoding& result) {
    // Values carry no names of their own, so they must be read in the order the class description
    // lists them.
    for (const NrbfMember& member : info.members) {
        const Field* field = findField(member.name);
        // A type mismatch only clears `field`: the value is still read below, in the stream's own
        // type, so that the next member starts at the right byte. For example, a `cubes` stored as
        // a float is listed as ignored and stays 0.
        if (field && !sameType(member, memberFor(*field))) {
            result.ignoredMembers.push_back(member.name);
            field = nullptr;
        }
        if (member.type == NrbfBinaryType::Primitive) {
            const NrbfPrimitive value = reader.readPrimitive(member.primitive);
            // Checked before storing, so a value cut off by the end of the stream never reaches
            // the record.
            if (field && reader.ok()) assign(result.data, *field, value);
        } else if (member.type == NrbfBinaryType::String) {
            // std::get cannot throw here: the type check above has left only fields that hold a
            // string.
            std::string* target = field ? &(result.data.*std::get<std::string GameData::*>(field->member)) : nullptr;
            if (!readStringValue(reader, target) && reader.ok())
                reader.fail("the member " + member.name + " holds no string");
        } else {
            // The size of such a value is unknown here, so the members after it could not be
            // found.
            reader.fail("the member " + member.name + " has a type a save record never holds");
        }
        if (!reader.ok()) return;
    }
}

} // namespace

// Both loops walk kFields, so the values follow in the order in which the members were described.
std::vector<std::uint8_t> GameDataCodec::encode(const GameData& data, std::string_view libraryName) {
    NrbfWriter writer;
    // The root id comes first and must match the class record's object id; the last two numbers
    // are stream version 1.0, the one decode accepts.
    writer.writeHeader({kRootId, -1, 1, 0});
    // Written before the class, since decode rejects a record whose library it has not met.
    writer.writeLibrary({kLibraryId, std::string(libraryName)});

    NrbfClass info;
    info.objectId = kRootId;
    info.name = kClassName;
    info.libraryId = kLibraryId;
    for (const Field& field : kFields)
        info.members.push_back(memberFor(field));
    writer.writeClassWithMembersAndTypes(info);

    for (const Field& field : kFields) {
        std::visit(
            [&writer, &data](auto pointer) {
                const auto& value = data.*pointer;
                using T = std::remove_cvref_t<decltype(value)>;
                // The table has one string, so one fixed object id is enough; a second string
                // would need an id of its own.
                if constexpr (std::is_same_v<T, std::string>)
                    writer.writeStringObject(kVersionId, value);
                else if constexpr (std::is_same_v<T, bool>)
                    writer.writeBoolean(value);
                else if constexpr (std::is_same_v<T, float>)
                    writer.writeSingle(value);
                else
                    writer.writeInt32(value);
            },
            field.member);
    }
    writer.writeMessageEnd();
    return writer.take();
}

GameDataDecoding GameDataCodec::decode(std::span<const std::uint8_t> bytes) {
    NrbfReader reader(bytes);
    if (bytes.empty()) return damaged("the file is empty");
    if (reader.readByte() != static_cast<std::uint8_t>(NrbfRecordType::SerializedStreamHeader))
        return damaged("not a serialisation stream");
    const NrbfHeader header = reader.readHeader();
    if (!reader.ok()) return damaged(reader.error());
    if (header.majorVersion != 1 || header.minorVersion != 0)
        return damaged("unknown stream version " + std::to_string(header.majorVersion) + "." +
                       std::to_string(header.minorVersion));

    // Collects the ids declared so far, to check the one the class record names.
    std::set<std::int32_t> libraries;
    // Only a library record starts another turn; our class layout leaves the switch for the code
    // below, and everything else returns.
    for (;;) {
        const auto type = static_cast<NrbfRecordType>(reader.readByte());
        if (!reader.ok()) return damaged(reader.error());
        switch (type) {
        case NrbfRecordType::BinaryLibrary: {
            const NrbfLibrary library = reader.readLibrary();
            if (!reader.ok()) return damaged(reader.error());
            if (!libraries.insert(library.libraryId).second)
                return damaged("the library id " + std::to_string(library.libraryId) + " is used twice");
            continue;
        }
        case NrbfRecordType::ClassWithMembersAndTypes:
            break;
        case NrbfRecordType::SystemClassWithMembers:
        case NrbfRecordType::ClassWithMembers:
        case NrbfRecordType::SystemClassWithMembersAndTypes: {
            // Another layout of a class record: fine for another class, not ours.
            std::int32_t id = 0;
            std::string name;
            // Id and name are enough to tell another class from ours; the rest of the record is
            // not read.
            reader.readClassStart(id, name);
            if (!reader.ok()) return damaged(reader.error());
            if (id != header.rootId) return damaged("the first object is not the root");
            if (name != kClassName) return otherClass();
            return damaged("the record is in a layout without member types");
        }
        default:
            return damaged("unexpected record type " + std::to_string(static_cast<int>(type)));
        }

        const NrbfClass info = reader.readClassWithMembersAndTypes();
        if (!reader.ok()) return damaged(reader.error());
        // The root is checked before the name, so a stream opening with some other object counts
        // as damaged, not as another class.
        if (info.objectId != header.rootId) return damaged("the first object is not the root");
        if (info.name != kClassName) return otherClass();
        if (!libraries.count(info.libraryId)) return damaged("the record names an unknown library");

        GameDataDecoding result;
        // A missing member keeps its default: zero, except the volume, whose
        // zero would mute the game for good.
        result.data.version.clear();
        result.data.master_volume = kDefaultVolume;
        readValues(reader, info, result);
        if (!reader.ok()) return damaged(reader.error());
        // A missing byte lands here as well, so ok() picks between the two messages.
        if (reader.readByte() != static_cast<std::uint8_t>(NrbfRecordType::MessageEnd) || !reader.ok())
            return damaged(reader.ok() ? "the record is not followed by the end of the stream" : reader.error());
        // The outcome starts as Damaged and changes only once the end mark has been seen.
        result.outcome = GameDataDecoding::Outcome::Record;
        return result;
    }
}

} // namespace game
