#pragma once
// The part of the MS-NRBF object serialisation format that a save record
// needs: record and type codes, and the shape of a class record.
#include <cstdint>
#include <string>
#include <vector>

namespace game {

enum class NrbfRecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
};

enum class NrbfBinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class NrbfPrimitiveType : std::uint8_t {
    None = 0, // not a valid code: "no primitive type"
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

struct NrbfHeader {
    std::int32_t rootId = 0;
    std::int32_t headerId = 0;
    std::int32_t majorVersion = 0;
    std::int32_t minorVersion = 0;
};

struct NrbfLibrary {
    std::int32_t libraryId = 0;
    std::string name;
};

struct NrbfMember {
    std::string name;
    NrbfBinaryType type = NrbfBinaryType::Primitive;
    // For Primitive and PrimitiveArray members.
    NrbfPrimitiveType primitive = NrbfPrimitiveType::None;
    // For SystemClass and Class members; libraryId for Class only.
    std::string className;
    std::int32_t libraryId = 0;
};

// The body of a ClassWithMembersAndTypes record.
struct NrbfClass {
    std::int32_t objectId = 0;
    std::string name;
    std::vector<NrbfMember> members;
    std::int32_t libraryId = 0;
};

// A primitive value as read: fixed-size types keep their little-endian bits;
// Char, Decimal and String keep nothing (a save record has none of them).
struct NrbfPrimitive {
    NrbfPrimitiveType type = NrbfPrimitiveType::None;
    std::uint64_t bits = 0;
};

} // namespace game
