#pragma once
// Reads MS-NRBF records from a byte span without trusting it. Every read is
// checked against the bytes that remain; the first problem puts the reader in
// a failed state (error() says why) and every later read returns zeros, so a
// caller may read a whole record and check ok() once.
#include "persistence/NrbfFormat.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace game {

class NrbfReader {
public:
    explicit NrbfReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    // Records the first problem only; the reader is failed from then on.
    void fail(std::string reason);
    std::size_t remaining() const { return bytes_.size() - position_; }
    std::size_t position() const { return position_; }

    std::uint8_t readByte();
    std::int32_t readInt32();
    // A 7-bit length-prefixed string; its length may not pass the end.
    std::string readString();

    // Record bodies: call after the record-type byte has been read.
    NrbfHeader readHeader();
    NrbfLibrary readLibrary();
    NrbfClass readClassWithMembersAndTypes();
    // ObjectId and name, the start of every class record kind.
    void readClassStart(std::int32_t& objectId, std::string& name);
    // The value of a member of the given primitive type.
    NrbfPrimitive readPrimitive(NrbfPrimitiveType type);

    static bool isMemberPrimitive(NrbfPrimitiveType type);

private:
    std::uint64_t readLittleEndian(std::size_t size);
    NrbfPrimitiveType readPrimitiveType();

    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
    std::string error_;
};

} // namespace game
