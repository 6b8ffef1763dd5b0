/*
 * Decodes records by moving one cursor, position_, forward through the byte span. Fixed-size
 * values pass through readLittleEndian and strings check their own length, and both advance the
 * cursor only once the bytes are known to be there. The record readers are built from these two
 * and mostly run on after a failure, stopping early only where a bad value would steer a loop or
 * an allocation. Values follow their class record, so a caller feeds the member types from
 * readClassWithMembersAndTypes to readPrimitive, in member order.
 */
#include "persistence/NrbfReader.h"

namespace game {
namespace {

constexpr const char* kTruncated = "the file ends early";

// Bytes in a fixed-size primitive value; 0 for variable-length and invalid types.
std::size_t fixedSize(NrbfPrimitiveType type) {
    // A result of 0 also means "not fixed-size": isMemberPrimitive and readPrimitive branch on it.
    // The argument may be a raw byte cast to the enum, so codes without an enumerator, such as 4,
    // end in the default too.
    switch (type) {
    case NrbfPrimitiveType::Boolean:
    case NrbfPrimitiveType::Byte:
    case NrbfPrimitiveType::SByte:
        return 1;
    case NrbfPrimitiveType::Int16:
    case NrbfPrimitiveType::UInt16:
        return 2;
    case NrbfPrimitiveType::Int32:
    case NrbfPrimitiveType::UInt32:
    case NrbfPrimitiveType::Single:
        return 4;
    case NrbfPrimitiveType::Int64:
    case NrbfPrimitiveType::UInt64:
    case NrbfPrimitiveType::Double:
    case NrbfPrimitiveType::TimeSpan:
    case NrbfPrimitiveType::DateTime:
        return 8;
    default:
        return 0;
    }
}

} // namespace

void NrbfReader::fail(std::string reason) {
    // ok() is simply "error_ is empty", so an empty reason needs a substitute text or the failure
    // would go unnoticed.
    if (error_.empty()) error_ = reason.empty() ? std::string("unreadable") : std::move(reason);
}

// Takes sizes up to 8, the width of the result. A short read consumes nothing.
std::uint64_t NrbfReader::readLittleEndian(std::size_t size) {
    if (!ok()) return 0;
    if (remaining() < size) {
        fail(kTruncated);
        return 0;
    }
    std::uint64_t value = 0;
    // The first byte is the lowest: 0x2C 0x01 gives 0x2C + (0x01 << 8) = 300.
    for (std::size_t i = 0; i < size; ++i)
        value |= std::uint64_t{bytes_[position_ + i]} << (8 * i);
    position_ += size;
    return value;
}

std::uint8_t NrbfReader::readByte() { return static_cast<std::uint8_t>(readLittleEndian(1)); }

std::int32_t NrbfReader::readInt32() {
    // Narrowed as unsigned first, so the bytes FF FF FF FF come out as -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(readLittleEndian(4)));
}

std::string NrbfReader::readString() {
    // At most five length bytes; the fifth may carry only the top 3 bits of 31.
    std::uint32_t length = 0;
    // Seven bits per byte, low group first: 0xAC 0x02 gives 44 + (2 << 7) = 300. The loop has no
    // bound of its own; a fifth byte with its continuation bit set exceeds 0x07 and fails, so a
    // sixth is not read.
    for (int i = 0;; ++i) {
        const std::uint8_t part = readByte();
        // Without this check, the 0 from a failed read would pass for a final length byte.
        if (!ok()) return {};
        if (i == 4 && part > 0x07) {
            fail("a string length is out of range");
            return {};
        }
        length |= std::uint32_t{part & 0x7Fu} << (7 * i);
        if ((part & 0x80) == 0) break;
    }
    // Compared before the string is built, so a corrupt length cannot ask for up to 2 GB of
    // memory.
    if (length > remaining()) {
        fail(kTruncated);
        return {};
    }
    std::string value(reinterpret_cast<const char*>(bytes_.data() + position_), length);
    position_ += length;
    return value;
}

NrbfHeader NrbfReader::readHeader() {
    NrbfHeader header;
    header.rootId = readInt32();
    header.headerId = readInt32();
    header.majorVersion = readInt32();
    header.minorVersion = readInt32();
    return header;
}

NrbfLibrary NrbfReader::readLibrary() {
    NrbfLibrary library;
    library.libraryId = readInt32();
    library.name = readString();
    return library;
}

void NrbfReader::readClassStart(std::int32_t& objectId, std::string& name) {
    objectId = readInt32();
    name = readString();
}

// Char and Decimal are valid members of variable length, so fixedSize alone would reject them.
// None, Null, String and unlisted codes are refused.
bool NrbfReader::isMemberPrimitive(NrbfPrimitiveType type) {
    return fixedSize(type) > 0 || type == NrbfPrimitiveType::Char || type == NrbfPrimitiveType::Decimal;
}

NrbfPrimitiveType NrbfReader::readPrimitiveType() {
    const auto type = static_cast<NrbfPrimitiveType>(readByte());
    if (ok() && !isMemberPrimitive(type)) fail("a member has an invalid primitive type");
    return type;
}

NrbfClass NrbfReader::readClassWithMembersAndTypes() {
    NrbfClass info;
    readClassStart(info.objectId, info.name);
    // The count is bounded before the resize: with 10 bytes left, 5 members pass and 6 fail. The
    // sign is tested first because -1 cast to size_t would be a huge number.
    const std::int32_t count = readInt32();
    if (!ok()) return info;
    // Each member takes at least a name length byte and a type byte.
    if (count < 0 || static_cast<std::size_t>(count) > remaining() / 2) {
        fail("the member count " + std::to_string(count) + " does not fit the file");
        return info;
    }
    info.members.resize(static_cast<std::size_t>(count));
    // The record stores all names, then all type codes, then the extra type details, so three
    // passes over the members are needed.
    for (NrbfMember& member : info.members)
        member.name = readString();
    for (NrbfMember& member : info.members) {
        const std::uint8_t type = readByte();
        if (ok() && type > static_cast<std::uint8_t>(NrbfBinaryType::PrimitiveArray))
            fail("a member has an invalid binary type");
        // After a failure this may store a code with no enumerator. The next loop then leaves at
        // its ok() check after one member.
        member.type = static_cast<NrbfBinaryType>(type);
    }
    for (NrbfMember& member : info.members) {
        switch (member.type) {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::PrimitiveArray:
            member.primitive = readPrimitiveType();
            break;
        case NrbfBinaryType::SystemClass:
            member.className = readString();
            break;
        case NrbfBinaryType::Class:
            member.className = readString();
            member.libraryId = readInt32();
            break;
        // The remaining types have no extra bytes; reading any here would shift everything after
        // them.
        default:
            break;
        }
        if (!ok()) break;
    }
    info.libraryId = readInt32();
    return info;
}

NrbfPrimitive NrbfReader::readPrimitive(NrbfPrimitiveType type) {
    NrbfPrimitive value{type, 0};
    if (const std::size_t size = fixedSize(type)) {
        value.bits = readLittleEndian(size);
    } else if (type == NrbfPrimitiveType::Char) {
        // One UTF-8 encoded character.
        const std::uint8_t lead = readByte();
        // The high bits of the lead byte tell how many continuation bytes follow: 0xC3 masks to
        // 0xC0, so one. The value 4 marks a byte that cannot start a character, such as 0x80.
        const std::size_t more = lead < 0x80             ? 0
                                 : (lead & 0xE0) == 0xC0 ? 1
                                 : (lead & 0xF0) == 0xE0 ? 2
                                 : (lead & 0xF8) == 0xF0 ? 3
                                                         : 4;
        if (ok() && more == 4) fail("a character value is not UTF-8");
        // The character is checked and stepped over, and bits stays 0. Each further byte must have
        // the form 10xxxxxx.
        for (std::size_t i = 0; i < more && ok(); ++i)
            if ((readByte() & 0xC0) != 0x80 && ok()) fail("a character value is not UTF-8");
    } else if (type == NrbfPrimitiveType::Decimal) {
        readString(); // a decimal travels as its text
    } else {
        // No bytes are consumed, since the length of such a value is unknown.
        fail("a member has an invalid primitive type");
    }
    return value;
}

} // namespace game
