#pragma once
// Appends MS-NRBF records to a byte buffer. The caller orders the records;
// the writer only encodes them (integers little-endian, strings with a 7-bit
// length prefix).
#include "persistence/NrbfFormat.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace game {

class NrbfWriter {
public:
    void writeHeader(const NrbfHeader& header);
    void writeLibrary(const NrbfLibrary& library);
    void writeClassWithMembersAndTypes(const NrbfClass& info);
    void writeStringObject(std::int32_t objectId, std::string_view value);
    void writeMessageEnd();

    // Member values of primitive type, written inline after their class record.
    void writeBoolean(bool value);
    void writeInt32(std::int32_t value);
    void writeSingle(float value);

    void writeByte(std::uint8_t value);
    void writeString(std::string_view value);

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    void writeRecordType(NrbfRecordType type) { writeByte(static_cast<std::uint8_t>(type)); }
    void writeUInt32(std::uint32_t value);

    std::vector<std::uint8_t> bytes_;
};

} // namespace game
