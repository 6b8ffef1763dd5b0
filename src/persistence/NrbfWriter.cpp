/*
 * Encodes records in the layout that NrbfReader decodes, appending to bytes_ and not going back to
 * change what is written. Record methods put their type code first, while writeBoolean,
 * writeInt32, writeSingle and writeString add bare values without a tag. The caller must therefore
 * write member values in the order and with the types its class record declared, or a reader will
 * misplace them.
 */
#include "persistence/NrbfWriter.h"

#include "platform/core/Compat.h"

namespace game {

void NrbfWriter::writeByte(std::uint8_t value) { bytes_.push_back(value); }

void NrbfWriter::writeUInt32(std::uint32_t value) {
    // Lowest byte first: 300 becomes 2C 01 00 00.
    for (int shift = 0; shift < 32; shift += 8)
        writeByte(static_cast<std::uint8_t>(value >> shift));
}

void NrbfWriter::writeInt32(std::int32_t value) { writeUInt32(static_cast<std::uint32_t>(value)); }

void NrbfWriter::writeBoolean(bool value) { writeByte(value ? 1 : 0); }

// The bit pattern is kept, not the numeric value: 1.0f is 0x3F800000 and goes out as 00 00 80 3F.
void NrbfWriter::writeSingle(float value) { writeUInt32(compat::bitCast<std::uint32_t>(value)); }

void NrbfWriter::writeString(std::string_view value) {
    // Length in bytes, 7 bits per byte, low bits first, high bit = more follows.
    auto length = static_cast<std::uint32_t>(value.size());
    // 300 goes out as 0xAC 0x02: the cast keeps the low eight bits with the top one set, then 300
    // >> 7 leaves 2. An empty string is a single 0 byte.
    while (length >= 0x80) {
        writeByte(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    writeByte(static_cast<std::uint8_t>(length));
    bytes_.insert(bytes_.end(), value.begin(), value.end());
}

void NrbfWriter::writeHeader(const NrbfHeader& header) {
    writeRecordType(NrbfRecordType::SerializedStreamHeader);
    writeInt32(header.rootId);
    writeInt32(header.headerId);
    writeInt32(header.majorVersion);
    writeInt32(header.minorVersion);
}

void NrbfWriter::writeLibrary(const NrbfLibrary& library) {
    writeRecordType(NrbfRecordType::BinaryLibrary);
    writeInt32(library.libraryId);
    writeString(library.name);
}

void NrbfWriter::writeClassWithMembersAndTypes(const NrbfClass& info) {
    writeRecordType(NrbfRecordType::ClassWithMembersAndTypes);
    writeInt32(info.objectId);
    writeString(info.name);
    writeInt32(static_cast<std::int32_t>(info.members.size()));
    // Names, type codes and type details form three separate runs, matching the three passes of
    // the reader.
    for (const NrbfMember& member : info.members)
        writeString(member.name);
    for (const NrbfMember& member : info.members)
        writeByte(static_cast<std::uint8_t>(member.type));
    for (const NrbfMember& member : info.members) {
        switch (member.type) {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::PrimitiveArray:
            writeByte(static_cast<std::uint8_t>(member.primitive));
            break;
        case NrbfBinaryType::SystemClass:
            writeString(member.className);
            break;
        case NrbfBinaryType::Class:
            writeString(member.className);
            writeInt32(member.libraryId);
            break;
        // These types carry no details, so nothing may be written for them.
        default:
            break;
        }
    }
    writeInt32(info.libraryId);
}

// A string as a record of its own, with an object id; writeString alone gives only the prefix and
// the characters.
void NrbfWriter::writeStringObject(std::int32_t objectId, std::string_view value) {
    writeRecordType(NrbfRecordType::BinaryObjectString);
    writeInt32(objectId);
    writeString(value);
}

void NrbfWriter::writeMessageEnd() { writeRecordType(NrbfRecordType::MessageEnd); }

} // namespace game
