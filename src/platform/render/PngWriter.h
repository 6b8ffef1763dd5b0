#pragma once
// A minimal PNG encoder for screenshots: 8-bit RGB or RGBA, one filter-free
// IDAT in stored (uncompressed) deflate blocks. Files are large but exact, and
// the encoder needs no library.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct PngImage {
    const std::uint8_t* pixels = nullptr; // top row first; the caller owns it
    int width = 0, height = 0;
    int channels = 4;    // 3 (RGB) or 4 (RGBA)
    int strideBytes = 0; // bytes from one row to the next; 0 means width * channels
};

// The whole PNG file image; empty when the image is not valid.
std::vector<std::uint8_t> encodePng(const PngImage& image);

// Writes encodePng(image) to `path`. Logs and returns false on failure.
bool writePng(const std::string& path, const PngImage& image);

} // namespace eng
