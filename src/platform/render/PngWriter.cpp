/*
 * Turns raw pixels into a complete PNG in memory, then writes it to disk in one go. encodePng
 * checks the image, and zlibStored wraps its rows in uncompressed blocks with a checksum. putChunk
 * then frames each part with its length and CRC. An empty result is the only sign of an invalid
 * image, and writePng relies on it.
 */
#include "platform/render/PngWriter.h"

#include "platform/core/Log.h"

#include <array>
#include <cstdio>

namespace eng {
namespace {

using Bytes = std::vector<std::uint8_t>;

const std::array<std::uint32_t, 256>& crcTable() {
    // Built once, on first use. Entry 128 shows the steps: seven shifts bring it to 1, and the
    // eighth leaves 0xedb88320.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

std::uint32_t crc32(const std::uint8_t* data, std::size_t n, std::uint32_t crc = 0) {
    const auto& t = crcTable();
    // Inverted on entry and again on return, so passing an earlier result as `crc` continues that
    // checksum over more data.
    crc = ~crc;
    for (std::size_t i = 0; i < n; ++i)
        crc = t[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
    return ~crc;
}

void putBE32(Bytes& out, std::uint32_t v) {
    out.push_back(std::uint8_t(v >> 24));
    out.push_back(std::uint8_t(v >> 16));
    out.push_back(std::uint8_t(v >> 8));
    out.push_back(std::uint8_t(v));
}

// Appends length, type, data and the CRC over type and data.
void putChunk(Bytes& out, const char (&type)[5], const Bytes& data) {
    putBE32(out, std::uint32_t(data.size()));
    // An index, not a pointer, because the inserts below may reallocate `out`. It is taken after
    // the length, which the CRC leaves out.
    std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    putBE32(out, crc32(out.data() + typeAt, out.size() - typeAt));
}

// zlib stream of stored deflate blocks over the filtered scanlines.
Bytes zlibStored(const PngImage& img, int stride) {
    const std::size_t rowBytes = std::size_t(img.width) * img.channels;
    // Each row gains one filter byte: a 2 x 2 RGB image has 6-byte rows and 14 raw bytes.
    const std::size_t raw = (rowBytes + 1) * img.height;
    constexpr std::size_t kBlock = 65535;
    Bytes z;
    // Five header bytes per full block; the 16 covers the last block's header, the two stream
    // bytes and the checksum.
    z.reserve(raw + raw / kBlock * 5 + 16);
    z.push_back(0x78);
    z.push_back(0x01);

    std::uint32_t s1 = 1, s2 = 0; // adler32
    std::size_t inBlock = 0, left = raw;
    auto emit = [&](std::uint8_t byte) {
        // A block header goes out just before the block's first byte. For 14 bytes left it is 01
        // 0E 00 F1 FF: last block, length low byte first, then its complement.
        if (inBlock == 0) {
            std::size_t len = left < kBlock ? left : kBlock;
            z.push_back(len == left ? 1 : 0); // BFINAL on the last block, BTYPE 00
            z.push_back(std::uint8_t(len));
            z.push_back(std::uint8_t(len >> 8));
            z.push_back(std::uint8_t(~len));
            z.push_back(std::uint8_t(~len >> 8));
            inBlock = len;
        }
        z.push_back(byte);
        --inBlock;
        --left;
        s1 = (s1 + byte) % 65521;
        s2 = (s2 + s1) % 65521;
    };
    for (int y = 0; y < img.height; ++y) {
        emit(0); // filter type None
        // Rows are found by stride, so padding after the last pixel is never emitted.
        const std::uint8_t* row = img.pixels + std::size_t(y) * stride;
        for (std::size_t i = 0; i < rowBytes; ++i)
            emit(row[i]);
    }
    // Big-endian, unlike the block lengths above.
    putBE32(z, (s2 << 16) | s1);
    return z;
}

} // namespace

std::vector<std::uint8_t> encodePng(const PngImage& img) {
    if (!img.pixels || img.width <= 0 || img.height <= 0 || (img.channels != 3 && img.channels != 4)) return {};
    const int stride = img.strideBytes ? img.strideBytes : img.width * img.channels;
    if (stride < img.width * img.channels) return {};

    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Bytes ihdr;
    putBE32(ihdr, std::uint32_t(img.width));
    putBE32(ihdr, std::uint32_t(img.height));
    ihdr.push_back(8);                         // bit depth
    ihdr.push_back(img.channels == 4 ? 6 : 2); // colour type RGBA / RGB
    ihdr.push_back(0);                         // deflate
    ihdr.push_back(0);                         // adaptive filtering
    ihdr.push_back(0);                         // no interlace
    putChunk(out, "IHDR", ihdr);
    putChunk(out, "IDAT", zlibStored(img, stride));
    putChunk(out, "IEND", {});
    return out;
}

bool writePng(const std::string& path, const PngImage& image) {
    Bytes png = encodePng(image);
    if (png.empty()) {
        Log::error("Screenshot not written, empty or invalid image: " + path);
        return false;
    }
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        Log::error("Screenshot not written, cannot open " + path);
        return false;
    }
    bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    // fclose comes first in the expression so the file is closed even after a short write;
    // buffered data can also fail here.
    ok = (std::fclose(f) == 0) && ok;
    if (!ok) Log::error("Screenshot not written completely: " + path);
    return ok;
}

} // namespace eng
