// The drawing backend: the offscreen SDL renderer read back pixel by pixel,
// screenshots decoded again, text placement and caching, the null backend,
// and the shapes the tessellation helpers produce.
#include "platform/core/Log.h"
#include "platform/render/FontLocator.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/PngWriter.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/render/SdlTextCache.h"
#include "platform/render/Tessellate.h"

#include <gtest/gtest.h>

#if __has_include(<SDL2/SDL.h>)
#include <SDL2/SDL.h>
// Set only where the SDL header is found. The window test near the end is compiled under this
// macro.
#define SKYHOP_TEST_HAS_SDL_WINDOW 1
#endif

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using eng::Color;
using eng::Mesh;
using eng::PixelSize;
using eng::Vec2;

// All three channels differ (16, 32 and 64 of 255) by more than the tolerance of near(), so a
// backend that swaps red and blue fails the background checks too.
const Color kSky = Color::rgb(0x102040);
const Color kRed = Color::rgb(0xff0000);

// Compares red, green and blue only; alpha is ignored, so expected colours can carry any alpha.
// The default tolerance of 0.02 is about 5 steps of an 8-bit channel (0.02 * 255 = 5.1), which
// leaves room for rounding in blending.
bool near(Color a, Color b, float tol = 0.02f) {
    return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol;
}

std::string describe(Color c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           std::to_string(c.a) + ")";
}

// Sets an environment variable for the scope, restoring the old value after.
class ScopedEnv {
public:
    // The old value is copied into a string because the pointer from getenv may stop being valid
    // once the variable is changed. The name is kept as a bare pointer, so it must outlive the
    // object. A null value unsets the variable.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // An empty optional means the variable did not exist before, which is different from existing
    // with an empty value. The first is unset again, the second is set back to "".
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// gtest's ASSERT macros need a function returning void, so a failed creation is only recorded
// here. Callers repeat the check with an ASSERT before they use the pointer.
std::unique_ptr<eng::SdlRenderBackend> offscreen(PixelSize size) {
    auto backend = eng::SdlRenderBackend::createOffscreen(size);
    EXPECT_NE(backend, nullptr);
    return backend;
}

// Pixel-space extent of what differs from the background.
struct Extent {
    // The box starts inside out, so the first differing pixel sets both its minimum and its
    // maximum. If maxX is still -1 at the end, no pixel differed.
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    float brightest = 0;
    Color brightestColor{};
    bool any() const { return maxX >= 0; }
};

// Reads the whole frame back once and scans it row by row. The bounds are inclusive pixel
// coordinates, so a single changed pixel gives minX == maxX.
Extent changedPixels(eng::SdlRenderBackend& be, Color background) {
    std::vector<std::uint8_t> rgba;
    PixelSize size;
    EXPECT_TRUE(be.readPixels(rgba, size));
    Extent e;
    for (int y = 0; y < size.h; ++y)
        for (int x = 0; x < size.w; ++x) {
            // Rows are tightly packed at four bytes per pixel. In a frame 100 wide, pixel (3, 2)
            // starts at byte (2 * 100 + 3) * 4 = 812.
            const std::uint8_t* p = &rgba[(std::size_t(y) * size.w + x) * 4];
            Color c{p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, 1};
            // 0.03 is a little over 7 steps of 255, so the faintest fringe of an antialiased edge
            // counts as background and does not widen the box.
            if (near(c, background, 0.03f)) continue;
            e.minX = std::min(e.minX, x);
            e.maxX = std::max(e.maxX, x);
            e.minY = std::min(e.minY, y);
            e.maxY = std::max(e.maxY, y);
            // The strongest channel stands for brightness, so a fully saturated colour ranks as
            // high as white. The strict comparison below keeps the first of equally bright pixels.
            float lum = std::max({c.r, c.g, c.b});
            if (lum > e.brightest) {
                e.brightest = lum;
                e.brightestColor = c;
            }
        }
    return e;
}

// --- A reader for the PNG files the backend writes (stored deflate only) ---

std::uint32_t be32(const std::vector<std::uint8_t>& b, std::size_t at) {
    // PNG stores its integers with the high byte first: 00 00 00 A0 reads as 160. The caller must
    // make sure that four bytes are there.
    return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 | std::uint32_t(b[at + 2]) << 8 | b[at + 3];
}

// The sizes and colour type are filled in as chunks are met, so they can be set even when decoding
// fails later. Check ok before relying on anything else.
struct DecodedPng {
    int width = 0, height = 0, colorType = -1;
    std::vector<std::uint8_t> rows; // filter byte + pixels, per row
    bool ok = false;
};

// Works in two passes: the chunk loop joins the data of all IDAT chunks into one zlib stream, then
// the block loop strips the deflate framing to leave the rows. Chunk CRCs and the zlib checksum
// are stepped over, not compared. An early return leaves ok false.
DecodedPng decodeStoredPng(const std::vector<std::uint8_t>& file) {
    DecodedPng out;
    static const std::uint8_t kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (file.size() < 8 || !std::equal(kSig, kSig + 8, file.begin())) return out;
    std::vector<std::uint8_t> z;
    std::size_t at = 8;
    bool ended = false;
    // The smallest chunk takes 12 bytes: four of length, four of type and four of CRC. The length
    // field counts the data alone, which is why 12 is added again when moving on.
    while (at + 12 <= file.size()) {
        std::uint32_t len = be32(file, at);
        std::string type(file.begin() + at + 4, file.begin() + at + 8);
        if (at + 12 + len > file.size()) return out;
        const std::uint8_t* data = file.data() + at + 8;
        if (type == "IHDR") {
            out.width = int(be32(file, at + 8));
            out.height = int(be32(file, at + 12));
            // The IHDR data is a four-byte width, a four-byte height and one byte of bit depth, so
            // the colour type is at offset 9.
            out.colorType = data[9];
        } else if (type == "IDAT") {
            z.insert(z.end(), data, data + len);
        } else if (type == "IEND") {
            ended = true;
        }
        at += 12 + len;
    }
    // Six bytes are the two of the zlib header plus the four of its closing checksum. 0x78 is the
    // first header byte for deflate with a 32 KB window.
    if (!ended || z.size() < 6 || z[0] != 0x78) return out;
    std::size_t p = 2;
    // Walks block by block until one carries the final flag. A stream that stops without such a
    // block runs into the size check and is rejected.
    for (bool last = false; !last;) {
        // A stored block has five bytes in front of its data: one with the final flag in bit 0 and
        // the block type in bits 1 and 2, then the length and its complement, two bytes each. Type
        // 0 means stored, so either type bit being set ends decoding.
        if (p + 5 > z.size() || (z[p] & 0x06) != 0) return out; // only stored blocks expected
        last = z[p] & 1;
        unsigned len = z[p + 1] | z[p + 2] << 8, nlen = z[p + 3] | z[p + 4] << 8;
        // The second length must be the bitwise complement of the first: 5 is 0x0005 and pairs
        // with 0xfffa. A mismatch means the walk has lost its place in the stream.
        if ((len ^ 0xffff) != nlen || p + 5 + len > z.size()) return out;
        out.rows.insert(out.rows.end(), z.begin() + p + 5, z.begin() + p + 5 + len);
        p += 5 + len;
    }
    out.ok = true;
    return out;
}

// A file that cannot be opened gives an empty vector, which decodeStoredPng turns down at its
// signature check.
std::vector<std::uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The process id keeps test processes running side by side from writing to each other's files.
// Only the name is made here; the caller creates the file and removes it.
std::string tempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("skyhop_render_" + std::to_string(getpid()) + "_" + name))
        .string();
}

// --- Offscreen SDL backend ---

TEST(SdlRenderBackend, OffscreenDrawsCircleAndTextWithoutDisplay) {
    // Both variables must be in place before the backend is created. They are declared first, so
    // they are restored only after the backend has been destroyed.
    ScopedEnv video("SDL_VIDEODRIVER", "dummy");
    ScopedEnv display("DISPLAY", nullptr);
    auto be = offscreen({200, 300});
    ASSERT_NE(be, nullptr);
    EXPECT_EQ(be->outputSize(), (PixelSize{200, 300}));
    // Without a font the text checks below could not succeed, so the test stops here with a hint
    // about what to install.
    ASSERT_TRUE(be->hasFont()) << "install fonts-dejavu-core (scripts/setup.sh)";

    Mesh mesh;
    eng::tess::circle(mesh, {}, {100, 150}, 40, kRed);
    be->beginFrame(kSky);
    mesh.draw(*be);
    be->drawText("Skyhop", 24, {100, 40}, {0.5f, 0.5f}, Color::rgb(0xffffff));
    be->endFrame();

    EXPECT_TRUE(near(be->readPixel(100, 150), kRed)) << describe(be->readPixel(100, 150));
    // The radius is 40. Samples at 36 and 44 stay four pixels clear of the rim on either side,
    // where the soft edge cannot blur the answer.
    EXPECT_TRUE(near(be->readPixel(100 + 36, 150), kRed)); // inside the rim
    EXPECT_TRUE(near(be->readPixel(100 + 44, 150), kSky)); // just outside
    for (auto [x, y] : {std::pair{0, 0}, {199, 0}, {0, 299}, {199, 299}})
        EXPECT_TRUE(near(be->readPixel(x, y), kSky)) << x << "," << y << " " << describe(be->readPixel(x, y));

    // The label is white, centred on its anchor, and clear of the circle.
    Vec2 box = be->measureText("Skyhop", 24);
    // Looks for at least one white pixel inside the measured box. Asking for both red and blue
    // above 0.9 rules out the circle, which has no blue, and the sky, whose blue is only 64 / 255
    // = 0.25.
    bool whiteFound = false;
    for (int y = 40 - int(box.y / 2); y <= 40 + int(box.y / 2) && !whiteFound; ++y)
        for (int x = 100 - int(box.x / 2); x <= 100 + int(box.x / 2); ++x)
            if (be->readPixel(x, y).b > 0.9f && be->readPixel(x, y).r > 0.9f) whiteFound = true;
    EXPECT_TRUE(whiteFound);
    // The anchor is the middle of the label, so a full box height below it is half a height under
    // the label's lower edge, in the gap above the circle's top at y = 110.
    EXPECT_TRUE(near(be->readPixel(100, 40 + int(box.y)), kSky));
}

TEST(SdlRenderBackend, ScreenshotIsAPngOfTheLastFrame) {
    auto be = offscreen({160, 284});
    ASSERT_NE(be, nullptr);
    Mesh mesh;
    eng::tess::circle(mesh, {}, {80, 142}, 30, kRed);
    be->beginFrame(kSky);
    mesh.draw(*be);
    be->endFrame();

    const std::string path = tempPath("shot.png");
    ASSERT_TRUE(be->saveScreenshot(path));
    std::vector<std::uint8_t> file = readFile(path);
    std::filesystem::remove(path);
    // 33 bytes are the 8 of the signature plus a whole IHDR chunk: 12 of framing and 13 of data.
    // Passing this check makes the fixed offsets read below valid.
    ASSERT_GT(file.size(), 33u);
    const std::uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_TRUE(std::equal(sig, sig + 8, file.begin()));
    // The chunk type follows the signature (8 bytes) and the chunk length (4). The width then
    // starts at 16 and the height at 20.
    EXPECT_EQ(std::string(file.begin() + 12, file.begin() + 16), "IHDR");
    EXPECT_EQ(be32(file, 16), 160u);
    EXPECT_EQ(be32(file, 20), 284u);

    // The image data spans several deflate blocks; the pixels are the frame's.
    DecodedPng png = decodeStoredPng(file);
    ASSERT_TRUE(png.ok);
    ASSERT_EQ(png.colorType, 2); // RGB
    // One filter byte and 160 RGB pixels make 481 bytes per row, 136604 for 284 rows. A stored
    // block holds at most 65535 bytes, so the image needs at least three of them and the decoder's
    // block loop is exercised.
    const std::size_t row = 1 + 160 * 3;
    ASSERT_EQ(png.rows.size(), row * 284);
    // Steps over the filter byte and reads the rest as plain colour values. That works only for
    // rows written with filter 0; other filters store differences between neighbouring bytes.
    auto pixel = [&](int x, int y) {
        const std::uint8_t* p = &png.rows[y * row + 1 + x * 3];
        return Color{p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, 1};
    };
    EXPECT_TRUE(near(pixel(80, 142), kRed));
    EXPECT_TRUE(near(pixel(0, 0), kSky));
    EXPECT_TRUE(near(pixel(159, 283), kSky));
}

TEST(SdlRenderBackend, ScreenshotToAnUnwritablePathFailsWithALogLine) {
    auto be = offscreen({8, 8});
    ASSERT_NE(be, nullptr);
    be->beginFrame(kSky);
    be->endFrame();
    // Capturing starts after the frame is finished, so the line looked for can only come from the
    // failed save.
    eng::LogCapture log;
    EXPECT_FALSE(be->saveScreenshot("/nonexistent-dir/shot.png"));
    EXPECT_TRUE(log.contains("/nonexistent-dir/shot.png"));
}

TEST(SdlRenderBackend, BlendModes) {
    struct Case {
        const char* name;
        eng::BlendMode mode;
        bool rect; // SDL's software renderer takes a short cut for rectangles
        Color expected;
    };
    // Half-transparent red over full green. Alpha blending keeps half of the backdrop: red 0.5,
    // green 1 * (1 - 0.5) = 0.5. Adding leaves the backdrop whole: red 0.5, green 1.
    const Color green = Color::rgb(0x00ff00);
    const Case cases[] = {
        {"alpha circle", eng::BlendMode::Alpha, false, {0.5f, 0.5f, 0, 1}},
        {"alpha rect", eng::BlendMode::Alpha, true, {0.5f, 0.5f, 0, 1}},
        {"additive circle", eng::BlendMode::Add, false, {0.5f, 1, 0, 1}},
        {"additive rect", eng::BlendMode::Add, true, {0.5f, 1, 0, 1}},
    };
    auto be = offscreen({20, 20});
    ASSERT_NE(be, nullptr);
    for (const Case& c : cases) {
        Mesh mesh;
        // A hard edge keeps the rectangle at exactly the size of the output, with no soft rim
        // added around it.
        mesh.featherPx = 0;
        if (c.rect)
            eng::tess::rect(mesh, {}, {0, 0}, {20, 20}, kRed.withAlpha(0.5f));
        else
            eng::tess::circle(mesh, {}, {10, 10}, 9, kRed.withAlpha(0.5f));
        be->beginFrame(green);
        mesh.draw(*be, c.mode);
        be->endFrame();
        EXPECT_TRUE(near(be->readPixel(10, 10), c.expected)) << c.name << " " << describe(be->readPixel(10, 10));
    }
}

// A large glow stretched from the texture looks like the same glow drawn as
// triangles: along a radius, over a backdrop, in both blend modes.
TEST(SdlRenderBackend, AGlowFromTheTextureMatchesItsTriangles) {
    const PixelSize size{200, 200};
    const Color glow = Color::rgb(0x5b3cc4, 0.6f);
    // Glows across the edges are copied only in part; the rest of the
    // falloff must still sit where the triangles put it.
    struct Case {
        // Only labels the case in the failure trace.
        const char* where;
        Vec2 centre;
        float radius;
    };
    const Case cases[] = {
        {"inside", {100, 100}, 90},
        {"across the top left corner", {30, 20}, 120},
        {"across the right edge", {185, 110}, 97},
        {"over the whole output", {90, 120}, 400},
        {"centre off the bottom", {100, 260}, 150},
    };
    for (const Case& c : cases) {
        for (eng::BlendMode mode : {eng::BlendMode::Add, eng::BlendMode::Alpha}) {
            SCOPED_TRACE(std::string(c.where) + (mode == eng::BlendMode::Add ? ", additive" : ", alpha"));
            // Two backends of the same size start from the same backdrop, so a difference between
            // them can only come from the way the glow was drawn.
            auto triangles = offscreen(size), texture = offscreen(size);
            ASSERT_TRUE(triangles && texture);
            Mesh mesh;
            eng::tess::radialGlow(mesh, {}, c.centre, c.radius, glow);
            triangles->beginFrame(kSky);
            mesh.draw(*triangles, mode);
            triangles->endFrame();
            texture->beginFrame(kSky);
            // False would mean that the backend left the glow to the caller. The frame would then
            // hold nothing but backdrop, so there would be nothing to compare.
            ASSERT_TRUE(texture->drawGlow(c.centre, c.radius, glow, mode));
            texture->endFrame();
            int compared = 0;
            // Shares of the radius from the centre outwards; 0.97 and 1.05 sit on either side of
            // the rim, where a texture of the wrong size would show.
            for (float share : {0.f, 0.1f, 0.3f, 0.5f, 0.65f, 0.8f, 0.97f, 1.05f}) {
                for (Vec2 towards :
                     {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}, Vec2{0.6f, -0.8f}, Vec2{-0.6f, -0.8f}}) {
                    // The directions have length 1 (0.6 and 0.8 square to 0.36 and 0.64), so share
                    // is the true distance in radii. For the first case, share 0.5 towards (0.6,
                    // -0.8) is 45 pixels out, at (127, 64).
                    const Vec2 at = c.centre + towards * (share * c.radius);
                    const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
                    if (x < 0 || y < 0 || x >= size.w || y >= size.h) continue;
                    ++compared;
                    EXPECT_TRUE(near(texture->readPixel(x, y), triangles->readPixel(x, y), 0.035f))
                        << "at " << x << "," << y << ": " << describe(texture->readPixel(x, y)) << " against "
                        << describe(triangles->readPixel(x, y));
                }
            }
            // Points off the output are skipped above, so a case could otherwise pass without
            // comparing anything. With the centre off the bottom, 13 points remain: five straight
            // up and four along each slanted direction.
            EXPECT_GE(compared, 8);
        }
    }
    {
        auto texture = offscreen(size);
        ASSERT_TRUE(texture);
        texture->beginFrame(kSky);
        ASSERT_TRUE(texture->drawGlow({100, 100}, 90, glow, eng::BlendMode::Add));
        // The rim ends at x = -410, far left of the output. The result is still true, because the
        // glow has been dealt with and the caller must not tessellate it as well.
        EXPECT_TRUE(texture->drawGlow({-500, 100}, 90, glow, eng::BlendMode::Add)) << "off screen: nothing to copy";
        texture->endFrame();
        EXPECT_FALSE(near(texture->readPixel(100, 100), kSky, 0.05f)) << "the centre is lit";
        // (2, 2) is about 139 pixels from the centre, well beyond the radius of 90.
        EXPECT_TRUE(near(texture->readPixel(2, 2), kSky, 0.01f)) << "outside the rim the backdrop is untouched";
    }
    // The null backend has no such path: the caller tessellates.
    eng::NullRenderBackend null(size);
    EXPECT_FALSE(null.drawGlow({100, 100}, 90, glow, eng::BlendMode::Add));
}

// Broken input draws nothing on either backend, and never crashes.
TEST(RenderBackends, RejectBrokenGeometry) {
    // Pixel (2, 2), sampled after each broken draw, lies inside this triangle. A backend that drew
    // it in spite of the bad input would turn that pixel red.
    const eng::Vertex v[3] = {{{0, 0}, kRed}, {{20, 0}, kRed}, {{0, 20}, kRed}};
    const eng::Vertex bad[3] = {{{0, 0}, kRed}, {{std::nanf(""), 0}, kRed}, {{0, 20}, kRed}};
    struct Case {
        const char* name;
        const eng::Vertex* vertices;
        int nv;
        // The length of the list is passed on as the index count, so two entries make the count
        // that is not a multiple of three.
        std::vector<int> idx;
    };
    const Case cases[] = {
        {"index past the end", v, 3, {0, 1, 3}},         {"negative index", v, 3, {0, -1, 2}},
        {"count not a multiple of three", v, 3, {0, 1}}, {"no vertices", nullptr, 3, {0, 1, 2}},
        {"negative vertex count", v, -3, {0, 1, 2}},     {"position not a number", bad, 3, {0, 1, 2}},
    };
    auto sdl = offscreen({20, 20});
    ASSERT_NE(sdl, nullptr);
    eng::NullRenderBackend null({20, 20});
    // Collects what the backends log about the broken input; no check here reads it.
    eng::LogCapture quiet;
    for (const Case& c : cases) {
        // Each case clears to the sky again, so red left by one case cannot be blamed on the next.
        sdl->beginFrame(kSky);
        sdl->drawGeometry(c.vertices, c.nv, c.idx.data(), int(c.idx.size()));
        sdl->endFrame();
        EXPECT_TRUE(near(sdl->readPixel(2, 2), kSky)) << c.name;
        null.beginFrame(kSky);
        null.drawGeometry(c.vertices, c.nv, c.idx.data(), int(c.idx.size()));
        EXPECT_EQ(null.frameStats().drawCalls, 0) << c.name;
    }
    // The same triangle with good indices is drawn and counted.
    const int good[3] = {0, 1, 2};
    sdl->beginFrame(kSky);
    sdl->drawGeometry(v, 3, good, 3);
    sdl->endFrame();
    EXPECT_TRUE(near(sdl->readPixel(2, 2), kRed));
    // A triangle reaching far off screen still covers what is on screen.
    const eng::Vertex huge[3] = {{{0, 0}, kRed}, {{1e9f, 0}, kRed}, {{0, 1e9f}, kRed}};
    sdl->beginFrame(kSky);
    sdl->drawGeometry(huge, 3, good, 3);
    sdl->endFrame();
    EXPECT_TRUE(near(sdl->readPixel(18, 18), kRed));
    null.beginFrame(kSky);
    null.drawGeometry(v, 3, good, 3);
    EXPECT_EQ(null.frameStats().triangles, 1);
}

// --- Text ---

TEST(SdlRenderBackend, TextSitsOnItsAnchorByPivotAndTakesItsColour) {
    struct Case {
        Vec2 pivot;
        Color color;
    };
    const Color black = Color::rgb(0x000000);
    const Case cases[] = {
        {{0, 0}, Color::rgb(0xffffff)},
        {{0.5f, 0.5f}, Color::rgb(0xffd000)},
        {{1, 1}, Color::rgb(0x40ff80)},
        {{0.5f, 0.5f}, Color::rgb(0xffffff, 0.5f)},
    };
    auto be = offscreen({400, 200});
    ASSERT_NE(be, nullptr);
    ASSERT_TRUE(be->hasFont());
    const Vec2 anchor{200, 100};
    // Measured once, since the size depends on the text and its height but not on pivot or colour.
    // Each case below is held against the same box.
    const Vec2 box = be->measureText("Score 42", 32);
    EXPECT_GT(box.x, 100);
    EXPECT_GT(box.y, 32);
    EXPECT_LT(box.y, 48);
    for (const Case& c : cases) {
        be->beginFrame(black);
        be->drawText("Score 42", 32, anchor, c.pivot, c.color);
        be->endFrame();
        Extent e = changedPixels(*be, black);
        ASSERT_TRUE(e.any());
        // The pivot is the fraction of the box that lands on the anchor. If the box were 140 by
        // 38, pivot (0.5, 0.5) would put its left edge at 200 - 70 = 130 and its top at 100 - 19 =
        // 81; pivot (1, 1) would put its lower right corner on the anchor.
        const float left = anchor.x - c.pivot.x * box.x, top = anchor.y - c.pivot.y * box.y;
        // One pixel of slack on each side allows for placement rounded to whole pixels.
        EXPECT_GE(e.minX, left - 1);
        EXPECT_LE(e.maxX, left + box.x + 1);
        EXPECT_GE(e.minY, top - 1);
        EXPECT_LE(e.maxY, top + box.y + 1);
        // Glyphs fill most of their box's width.
        EXPECT_GT(e.maxX - e.minX, box.x * 0.8f);
        // Over black, alpha blending scales the colour by its alpha, so half-transparent white
        // should peak at 0.5 in each channel. The brightest pixel is taken from inside a stroke,
        // where a glyph covers it fully.
        const Color full = c.color.withAlpha(1);
        Color expected{full.r * c.color.a, full.g * c.color.a, full.b * c.color.a, 1};
        EXPECT_TRUE(near(e.brightestColor, expected, 0.05f)) << describe(e.brightestColor);
    }
}

TEST(SdlRenderBackend, RotatedTextTurnsCounterClockwise) {
    auto be = offscreen({200, 200});
    ASSERT_NE(be, nullptr);
    ASSERT_TRUE(be->hasFont());
    const Color black = Color::rgb(0x000000);
    be->beginFrame(black);
    // Pivot at the text's left end: turned by 90 degrees it runs upwards.
    be->drawText("WWWWWW", 24, {100, 150}, {0, 0.5f}, Color::rgb(0xffffff), 90);
    be->endFrame();
    // After the turn the width of the marks is the height of the letters and their height is the
    // length of the text, hence a narrow, tall box.
    Extent e = changedPixels(*be, black);
    ASSERT_TRUE(e.any());
    EXPECT_LT(e.maxX - e.minX, 40);
    EXPECT_GT(e.maxY - e.minY, 60);
    // Pixel rows grow downwards and the text starts at row 150, so running upwards keeps every
    // mark at or above it, give or take two rows. A clockwise turn would reach well below.
    EXPECT_LE(e.maxY, 152);
}

TEST(SdlRenderBackend, SteadyTextRendersOnceAndTheCacheStaysBounded) {
    auto be = offscreen({100, 100});
    ASSERT_NE(be, nullptr);
    ASSERT_TRUE(be->hasFont());
    // The test compares differences from this count, so glyphs rendered while the backend was set
    // up would not matter.
    const auto before = be->textCacheStats().rendered;
    for (int frame = 0; frame < 30; ++frame) {
        be->beginFrame(kSky);
        // A fading, recoloured label is still the same texture.
        be->drawText("Best 7", 20, {50, 50}, {0.5f, 0.5f}, Color{1, frame / 30.f, 0, 1 - frame / 60.f});
        // Measuring uses the same cached entry as drawing. Over 30 frames there are 60 calls for
        // this string, yet only one may render it.
        be->measureText("Best 7", 20);
        be->endFrame();
    }
    EXPECT_EQ(be->textCacheStats().rendered - before, 1);

    // Many one-off strings (a counter) while the hot label keeps being drawn:
    // the cache stays bounded and the hot label is never thrown out.
    for (int i = 0; i < 2 * eng::SdlTextCache::kMaxTextures; ++i) {
        be->beginFrame(kSky);
        // Every number is a new string, so each frame adds one entry and the loop asks for twice
        // as many as the cache may hold.
        be->drawText(std::to_string(i), 20, {50, 20}, {0.5f, 0.5f}, Color{});
        be->drawText("Best 7", 20, {50, 50}, {0.5f, 0.5f}, Color{});
        be->endFrame();
        // Checked after every frame, so the limit cannot be exceeded for a while and then met
        // again at the end.
        ASSERT_LE(be->textCacheStats().cached, eng::SdlTextCache::kMaxTextures);
    }
    // Drawing the label once more without a new render shows that it was still cached after all
    // the one-off strings.
    const auto rendered = be->textCacheStats().rendered;
    be->beginFrame(kSky);
    be->drawText("Best 7", 20, {50, 50}, {0.5f, 0.5f}, Color{});
    be->endFrame();
    EXPECT_EQ(be->textCacheStats().rendered, rendered);
}

TEST(SdlRenderBackend, AFontOverrideThatDoesNotOpenGivesWayToAnInstalledFont) {
    const std::string garbage = tempPath("garbage.ttf");
    std::ofstream(garbage, std::ios::binary) << "this is not a font file";
    // Three ways for an override to fail: the path does not exist, the file holds no font, or the
    // path is a directory.
    const std::string cases[] = {"/nonexistent", garbage, std::filesystem::temp_directory_path().string()};
    for (const std::string& path : cases) {
        SCOPED_TRACE(path);
        ScopedEnv font(eng::kFontEnvVar, path.c_str());
        // The override must stay in the list even though it cannot be opened, because the warning
        // has to name it. Two entries are needed: files[1] is the installed font expected to take
        // over.
        const std::vector<std::string> files = eng::fontFileCandidates();
        ASSERT_GE(files.size(), 2u) << "install fonts-dejavu-core (scripts/setup.sh)";
        EXPECT_EQ(files[0], path);
        // Starts after the candidates are listed and before the backend exists, so the single line
        // counted below comes from opening the font.
        eng::LogCapture log;
        auto be = offscreen({120, 80});
        ASSERT_NE(be, nullptr);
        EXPECT_TRUE(be->hasFont());
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, eng::LogLevel::Warning);
        EXPECT_TRUE(log.contains("Font could not be opened: " + path));
        EXPECT_TRUE(log.contains("using " + files[1] + " instead"));

        be->beginFrame(kSky);
        be->drawText("Game Over", 30, {60, 40}, {0.5f, 0.5f}, Color::rgb(0xffffff));
        be->endFrame();
        // hasFont() alone would not show that the replacement can draw, so the frame must contain
        // marks as well.
        EXPECT_TRUE(changedPixels(*be, kSky).any());
    }
    std::filesystem::remove(garbage);
}

TEST(SdlTextCache, WithoutAFontThatOpensTextIsSkippedAndMeasuredByEstimate) {
    const std::string garbage = tempPath("garbage.ttf");
    std::ofstream(garbage, std::ios::binary) << "this is not a font file";
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 120, 80, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    // A software renderer draws straight into the surface's memory, which lets the test inspect
    // the pixels without a readback call.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    // Starting from all zeros means that any drawing at all leaves a nonzero pixel.
    SDL_FillRect(surface, nullptr, 0);
    {
        eng::LogCapture log;
        // Both candidates fail, one because it is missing and one because of its contents. Each
        // failure logs a line: the first names the file tried next, the last says that text will
        // not be drawn.
        eng::SdlTextCache text(renderer, {"/nonexistent", garbage});
        EXPECT_FALSE(text.hasFont());
        ASSERT_EQ(log.lines().size(), 2u);
        EXPECT_TRUE(log.contains("/nonexistent (no readable file); using " + garbage + " instead"));
        EXPECT_TRUE(log.contains(garbage + " ("));
        EXPECT_TRUE(log.contains("text is not drawn"));

        text.draw("Game Over", 30, {60, 40}, {0.5f, 0.5f}, Color::rgb(0xffffff), 0);
        text.draw("", 30, {60, 40}, {0.5f, 0.5f}, Color::rgb(0xffffff), 0);
        // SDL may queue draw commands, so presenting makes sure that they have reached the surface
        // before its pixels are read.
        SDL_RenderPresent(renderer);
        // A row of 120 pixels at four bytes takes 480 bytes and needs no padding, so the 9600
        // pixels can be walked as one array.
        const auto* pixels = static_cast<const std::uint32_t*>(surface->pixels);
        EXPECT_TRUE(std::all_of(pixels, pixels + 120 * 80, [](std::uint32_t p) { return p == 0; }));
        // Layout still gets a plausible size; nothing more is logged.
        Vec2 box = text.measure("Game Over", 30);
        EXPECT_GT(box.x, 100);
        EXPECT_GT(box.y, 25);
        // Still the two lines from construction: the missing font is reported once, not again for
        // each draw or measurement.
        EXPECT_EQ(log.lines().size(), 2u);

        eng::SdlTextCache none(renderer, {});
        EXPECT_FALSE(none.hasFont());
        EXPECT_TRUE(log.contains("No font file found"));
    }
    // The text caches went out of scope above, while their renderer still existed. The renderer
    // goes next, before the surface it draws into.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    std::filesystem::remove(garbage);
}

TEST(FontLocator, PutsTheOverrideFirstAndFindsAnInstalledFont) {
    {
        // The space in the path shows that the value is taken whole, not split into several names.
        ScopedEnv font(eng::kFontEnvVar, "/tmp/my font.ttf");
        EXPECT_EQ(eng::fontFileCandidates().at(0), "/tmp/my font.ttf");
    }
    // With the override unset, the list holds only fonts that were found, so every entry can be
    // required to be a regular file. An override is listed whether it exists or not.
    ScopedEnv font(eng::kFontEnvVar, nullptr);
    const std::vector<std::string> found = eng::fontFileCandidates();
    ASSERT_FALSE(found.empty()) << "install fonts-dejavu-core (scripts/setup.sh)";
    for (const std::string& file : found)
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
}

// --- Window backend (SDL's dummy video driver gives a window without a display) ---

#ifdef SKYHOP_TEST_HAS_SDL_WINDOW
TEST(SdlRenderBackend, WindowFrameCanBeReadBackAfterItIsShownUnlessDrawnStraightToTheWindow) {
    // SDL picks its video driver during initialisation, so the variable has to be set before the
    // next call.
    ScopedEnv video("SDL_VIDEODRIVER", "dummy");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 90, 160, SDL_WINDOW_HIDDEN);
    if (!window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        GTEST_SKIP() << SDL_GetError();
    }
    {
        // Lives in an inner scope so that the backend is gone before SDL_DestroyWindow takes away
        // the window it was made for.
        auto be = eng::SdlRenderBackend::createForWindow(window, false);
        ASSERT_NE(be, nullptr);
        EXPECT_EQ(be->outputSize(), (PixelSize{90, 160}));
        Mesh mesh;
        eng::tess::circle(mesh, {}, {45, 80}, 20, kRed);
        be->beginFrame(kSky);
        mesh.draw(*be);
        be->endFrame();
        // Reading happens after endFrame has shown the frame. SDL does not promise that a window's
        // back buffer keeps its contents once presented, so the backend must hold its own copy for
        // this to work.
        EXPECT_TRUE(near(be->readPixel(45, 80), kRed));
        EXPECT_TRUE(near(be->readPixel(2, 2), kSky));
        const std::string path = tempPath("window.png");
        ASSERT_TRUE(be->saveScreenshot(path));
        DecodedPng png = decodeStoredPng(readFile(path));
        std::filesystem::remove(path);
        EXPECT_TRUE(png.ok);
        EXPECT_EQ(png.width, 90);
        EXPECT_EQ(png.height, 160);

        // Straight to the window: the frame is drawn and shown, and nothing is kept to read back.
        be->keepFramesReadable(false);
        be->beginFrame(kSky);
        mesh.draw(*be);
        be->endFrame();
        // A frame that is not kept reads as zero in all four channels. The comparison is exact and
        // includes alpha, so an opaque black pixel would not pass for it.
        EXPECT_EQ(be->readPixel(45, 80), (Color{0, 0, 0, 0}));
        eng::LogCapture log;
        EXPECT_FALSE(be->saveScreenshot(path));
        EXPECT_TRUE(log.contains("Screenshot not written"));
        // The earlier screenshot at this path was removed above, so a file here could only come
        // from the save that was refused.
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
#endif

// --- Null backend ---

TEST(NullRenderBackend, CountsWhatItIsGivenAndEstimatesText) {
    eng::NullRenderBackend be({720, 1280});
    EXPECT_EQ(be.outputSize(), (PixelSize{720, 1280}));
    Mesh mesh;
    eng::tess::rect(mesh, {}, {0, 0}, {10, 10}, kRed);
    be.beginFrame(kSky);
    mesh.draw(be);
    be.drawText("Hi", 20, {}, {}, kRed);
    EXPECT_EQ(be.frameStats().drawCalls, 1);
    // The count comes from the mesh because the soft edge adds triangles of its own; a fixed
    // number would tie the test to the tessellation.
    EXPECT_EQ(be.frameStats().triangles, std::int64_t(mesh.indices.size() / 3));
    // Text has a counter of its own, which is why drawCalls above stays at 1 although the frame
    // also drew a label.
    EXPECT_EQ(be.frameStats().textCalls, 1);
    be.endFrame();
    EXPECT_EQ(be.framesCompleted(), 1);

    // Code points, not bytes, and the longest of several lines.
    EXPECT_EQ(be.measureText("ab", 10).x, be.measureText("\xc3\xa9\xc3\xa9", 10).x);
    // The width comes from the longer line, "abcd", and the height is two line heights.
    Vec2 two = be.measureText("abcd\nab", 10);
    EXPECT_EQ(two.x, be.measureText("abcd", 10).x);
    EXPECT_NEAR(two.y, 2 * be.measureText("abcd", 10).y, 1e-3);
    eng::LogCapture log;
    EXPECT_FALSE(be.saveScreenshot("/tmp/x.png"));
    EXPECT_EQ(log.lines().size(), 1u);
}

// --- PNG encoder ---

TEST(PngWriter, HonoursRowStrideAndRejectsBadImages) {
    // 3x2 RGBA with two padding bytes per row.
    std::vector<std::uint8_t> px(2 * 14, 0xEE);
    // Every channel byte gets its own value, at most 100 + 20 + 3 = 123, so none can be mistaken
    // for the 0xEE padding. The last channel of pixel (2, 1) is 123, at index 14 + 8 + 3 = 25.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            for (int c = 0; c < 4; ++c)
                px[y * 14 + x * 4 + c] = std::uint8_t(y * 100 + x * 10 + c);
    DecodedPng png = decodeStoredPng(eng::encodePng({px.data(), 3, 2, 4, 14}));
    ASSERT_TRUE(png.ok);
    // Colour type 6 is RGBA, as four channels were passed in.
    EXPECT_EQ(png.colorType, 6);
    // Each row comes out as one filter byte and 12 bytes of pixels. The two padding bytes must be
    // gone; with the stride ignored, the second row would start with them.
    ASSERT_EQ(png.rows.size(), 2u * 13);
    for (int y = 0; y < 2; ++y) {
        // Filter 0 means that the bytes are stored as they are, which allows the direct comparison
        // below.
        EXPECT_EQ(png.rows[y * 13], 0);
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(png.rows[y * 13 + 1 + i], px[y * 14 + i]);
    }
    // An image that cannot be encoded gives an empty result. The four cases are no width, an
    // unsupported channel count, a stride of 8 where a row needs 12, and no pixels.
    EXPECT_TRUE(eng::encodePng({px.data(), 0, 2, 4, 0}).empty());
    EXPECT_TRUE(eng::encodePng({px.data(), 3, 2, 2, 0}).empty());
    EXPECT_TRUE(eng::encodePng({px.data(), 3, 2, 4, 8}).empty()); // stride shorter than a row
    EXPECT_TRUE(eng::encodePng({nullptr, 3, 2, 4, 0}).empty());
}

// --- Tessellation ---

struct Bounds {
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
};

// Takes in every vertex, including any that no triangle uses. An empty mesh gives back the
// inverted starting box.
Bounds boundsOf(const Mesh& m) {
    Bounds b;
    for (const auto& v : m.vertices) {
        b.minX = std::min(b.minX, v.pos.x);
        b.maxX = std::max(b.maxX, v.pos.x);
        b.minY = std::min(b.minY, v.pos.y);
        b.maxY = std::max(b.maxY, v.pos.y);
    }
    return b;
}

// Area weighted by alpha: what the shape covers once drawn (alpha varies
// linearly over each triangle, so its mean is the vertices' mean).
double coverage(const Mesh& m) {
    // Triangles are added up one by one, so places where two overlap count twice. A shape with
    // folded or repeated triangles therefore shows up as too large an area.
    double sum = 0;
    // Written as i + 2 < size because size - 2 would wrap around to a huge number for an empty
    // mesh.
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const auto& a = m.vertices[m.indices[i]];
        const auto& b = m.vertices[m.indices[i + 1]];
        const auto& c = m.vertices[m.indices[i + 2]];
        double area =
            std::fabs((b.pos.x - a.pos.x) * (c.pos.y - a.pos.y) - (c.pos.x - a.pos.x) * (b.pos.y - a.pos.y)) / 2;
        // A soft-edge triangle of area 6 with corner alphas 1, 1 and 0 counts as 6 * 2 / 3 = 4.
        sum += area * (a.color.a + b.color.a + c.color.a) / 3;
    }
    return sum;
}

bool wellFormed(const Mesh& m) {
    // An empty mesh fails too, so a shape that drew nothing cannot pass the tests that ask for a
    // well-formed mesh.
    if (m.indices.empty() || m.indices.size() % 3 != 0) return false;
    for (int i : m.indices)
        if (i < 0 || i >= int(m.vertices.size())) return false;
    return true;
}

// A regular n-gon is n triangles with two sides r and the angle 2 * pi / n between them. For n = 6
// and r = 1 it gives 3 * sin(60 degrees) = 2.598, against 3.142 for the circle.
double polygonArea(int n, float r) { return 0.5 * n * r * r * std::sin(2 * 3.14159265358979 / n); }

TEST(Tessellate, ShapesCoverTheirAreaWithinTheirBounds) {
    using eng::Affine2;
    namespace tess = eng::tess;
    // Static, so that the lambdas below can use the points without capturing them. A lambda with
    // captures would not convert to the plain function pointer in Case.
    static const Vec2 tri[3] = {{0, 0}, {10, 0}, {0, 10}};
    static const Vec2 triCw[3] = {{0, 0}, {0, 10}, {10, 0}};
    static const Vec2 path[3] = {{0, 0}, {20, 0}, {20, 20}};
    struct Case {
        const char* name;
        void (*draw)(Mesh&);
        Bounds expected; // with a hard edge
        double area;     // pixels
        // Slack for the bounds only; the area has its own tolerance in the loop.
        float tolerance = 0.05f;
    };
    const Case cases[] = {
        {"circle",
         [](Mesh& m) {
             // The expected area is that of the polygon with as many sides as the tessellator
             // picks for this radius, not that of the true circle.
             tess::circle(m, {}, {50, 50}, 10, kRed);
         },
         {40, 40, 60, 60},
         polygonArea(tess::circleSegments(10), 10)},
        {"ellipse under a y-up view of 10 px per unit",
         [](Mesh& m) {
             // The view centre (0, 0) lands on pixel (100, 100) and y is flipped, so the ellipse's
             // centre (1, 1) goes to (110, 90). Its radii become 20 and 10 pixels, giving x from
             // 90 to 130 and y from 80 to 100.
             tess::ellipse(m, Affine2::worldToPixels({0, 0}, 10, {200, 200}), {1, 1}, {2, 1}, kRed);
         },
         {90, 80, 130, 100},
         polygonArea(tess::circleSegments(20), 1) * 200},
        {"rect rotated 90 and scaled 2",
         [](Mesh& m) {
             // Scaling makes the sides 20 and 10. The turn then sends the long side down the y
             // axis and the short one towards negative x, so the box spans 90 to 100 by 100 to
             // 120.
             tess::rect(m, Affine2::trs({100, 100}, 90, {2, 2}), {0, 0}, {10, 5}, kRed);
         },
         {90, 100, 100, 120},
         200},
        {"rounded rect",
         [](Mesh& m) {
             // The four corner squares cover 4 * 25 = 100 pixels, and rounding leaves a full
             // circle of 78.5 of them, so the shape covers 800 - 21.5 = 778.5.
             tess::roundedRect(m, {}, {0, 0}, {40, 20}, 5, kRed);
         },
         {0, 0, 40, 20},
         800 - (4 - 3.14159265) * 25},
        {"rounded rect with too large a radius is a stadium",
         [](Mesh& m) {
             // The radius is limited to half the shorter side, 10. What remains is a 20 by 20
             // middle and two half circles: 400 + 314.2 = 714.2.
             tess::roundedRect(m, {}, {0, 0}, {40, 20}, 50, kRed);
         },
         {0, 0, 40, 20},
         400 + 3.14159265 * 100},
        {"triangle, counter-clockwise", [](Mesh& m) { tess::convexPolygon(m, {}, tri, 3, kRed); }, {0, 0, 10, 10}, 50},
        {"triangle, clockwise", [](Mesh& m) { tess::convexPolygon(m, {}, triCw, 3, kRed); }, {0, 0, 10, 10}, 50},
        {"gradient",
         [](Mesh& m) {
             tess::verticalGradientRect(m, {}, {0, 0}, {30, 60}, kRed, kSky);
         },
         {0, 0, 30, 60},
         1800},
        {"polyline with a right-angle join",
         [](Mesh& m) {
             // At the mitred corner the outer edge gains what the inner edge loses: 22 and 18
             // average to 20 for each leg. The area is therefore the path length of 40 times the
             // width of 4.
             tess::polyline(m, {}, path, 3, {4, 4, kRed, kRed, false});
         },
         {0, -2, 22, 20},
         40 * 4},
        // Arcs are chords with mitred joins: a little off the true circle.
        {"quarter arc",
         [](Mesh& m) {
             // A stroke of width 2 around radius 10 reaches from 9 to 11, hence 121 - 81 in the
             // area and 11 in the bounds.
             tess::arc(m, {}, {0, 0}, 10, 2, kRed, 0, 90);
         },
         {0, 0, 11, 11},
         3.14159265 / 4 * (121 - 81),
         0.3f},
        {"full ring",
         [](Mesh& m) {
             tess::arc(m, {}, {0, 0}, 10, 2, kRed);
         },
         {-11, -11, 11, 11},
         3.14159265 * (121 - 81),
         0.3f},
    };
    for (const Case& c : cases) {
        for (float feather : {0.f, 1.f}) {
            SCOPED_TRACE(std::string(c.name) + (feather > 0 ? " (soft edge)" : " (hard edge)"));
            Mesh m;
            m.featherPx = feather;
            c.draw(m);
            // Must come before the area check, because coverage() uses the indices without testing
            // them.
            ASSERT_TRUE(wellFormed(m));
            Bounds b = boundsOf(m);
            // The soft edge reaches half a pixel (more at corners, by the mitre) beyond.
            const float slack = c.tolerance + (feather > 0 ? 1.6f : 0.f);
            EXPECT_NEAR(b.minX, c.expected.minX, slack);
            EXPECT_NEAR(b.minY, c.expected.minY, slack);
            EXPECT_NEAR(b.maxX, c.expected.maxX, slack);
            EXPECT_NEAR(b.maxY, c.expected.maxY, slack);
            // The soft edge fades from inside the outline to outside it, so the area weighted by
            // alpha stays nearly the same. For the gradient's 1800 pixels the allowance is 36 with
            // a hard edge and 38 with a soft one.
            EXPECT_NEAR(coverage(m), c.area, c.area * 0.02 + feather * 2);
        }
    }
}

TEST(Tessellate, GradientAndGlowColours) {
    Mesh m;
    m.featherPx = 0;
    const Color top = Color::rgb(0x000040), bottom = Color::rgb(0xff8000);
    eng::tess::verticalGradientRect(m, {}, {0, 0}, {10, 100}, top, bottom);
    // Any vertex not at y = 0 must have the bottom colour, so the gradient may place vertices only
    // along its two edges and leaves the blending between them to interpolation.
    for (const auto& v : m.vertices)
        EXPECT_EQ(v.color, v.pos.y == 0 ? top : bottom);

    m.clear();
    const Color glow = Color::rgb(0xffcc66, 0.8f);
    eng::tess::radialGlow(m, {}, {0, 0}, 20, glow);
    ASSERT_TRUE(wellFormed(m));
    // Pins down the centre, the rim and the reach of the glow. The falloff in between is left
    // open, so its curve can change without touching this test.
    for (const auto& v : m.vertices) {
        float r = v.pos.length();
        if (r < 1e-3f) {
            EXPECT_EQ(v.color, glow);
        }
        if (r > 19.9f) {
            EXPECT_EQ(v.color.a, 0);
        }
        EXPECT_LE(r, 20.01f);
    }
}

TEST(Tessellate, ThinAndDegenerateInput) {
    Mesh m;
    // A trail standing still repeats its point: nothing to draw, no NaN.
    const Vec2 still[4] = {{5, 5}, {5, 5}, {5, 5}, {5, 5}};
    // The same mesh goes through all three degenerate shapes without being cleared, so each one
    // has to add no vertices or indices at all.
    eng::tess::polyline(m, {}, still, 4, {1, 1, kRed, kRed, false});
    EXPECT_TRUE(m.empty());
    const Vec2 flat[3] = {{0, 0}, {1, 0}, {2, 0}};
    // Three points on one line enclose no area.
    eng::tess::convexPolygon(m, {}, flat, 3, kRed);
    EXPECT_TRUE(m.empty());
    eng::tess::circle(m, {}, {0, 0}, 0, kRed);
    EXPECT_TRUE(m.empty());

    // A line thinner than a pixel fades instead of vanishing.
    const Vec2 line[2] = {{0, 0}, {100, 0}};
    eng::tess::polyline(m, {}, line, 2, {0.5f, 0.5f, kRed, kRed, false});
    ASSERT_TRUE(wellFormed(m));
    // Half a pixel wide and 100 long is 50 pixels of cover, the same as a line one pixel wide at
    // half alpha.
    EXPECT_NEAR(coverage(m), 100 * 0.5, 5);
    for (const auto& v : m.vertices)
        EXPECT_FALSE(std::isnan(v.pos.x) || std::isnan(v.pos.y));
}

TEST(Tessellate, ReusedMeshDoesNotReallocate) {
    const Vec2 trail[5] = {{0, 0}, {3, 1}, {6, 3}, {9, 6}, {12, 10}};
    // One frame's worth of varied shapes, all drawn into a single mesh after clearing it.
    auto frame = [&](Mesh& m) {
        m.clear();
        eng::tess::circle(m, {}, {50, 50}, 30, kRed);
        eng::tess::roundedRect(m, {}, {0, 0}, {80, 30}, 8, kRed);
        eng::tess::polyline(m, {}, trail, 5, {2, 0.5f, kRed, kRed.withAlpha(0), false});
        eng::tess::arc(m, {}, {0, 0}, 20, 3, kRed, 10, 200);
        eng::tess::radialGlow(m, {}, {0, 0}, 40, kRed);
    };
    Mesh m;
    // The first frame is allowed to allocate. It brings the buffers to the size that the later,
    // identical frames need.
    frame(m);
    const auto* v = m.vertices.data();
    const auto* i = m.indices.data();
    const std::size_t count = m.indices.size();
    for (int k = 0; k < 3; ++k)
        frame(m);
    // Growing a vector moves its storage, so unchanged addresses show that the capacity was
    // reused.
    EXPECT_EQ(m.vertices.data(), v);
    EXPECT_EQ(m.indices.data(), i);
    // An equal count also shows that clear() really emptied the mesh; otherwise the indices would
    // pile up from frame to frame.
    EXPECT_EQ(m.indices.size(), count);
}

// The short way for round circles gives the outline the general polygon fill
// gives a not-quite-round ellipse: same vertices, same soft edge, same triangles.
TEST(Tessellate, RoundCirclesMatchTheGeneralFill) {
    struct Case {
        const char* what;
        eng::Affine2 map;
        float radius;
    } cases[] = {
        {"plain scale", eng::Affine2::scaling({40, 40}), 1.5f},
        {"world to pixels (mirrored)", eng::Affine2::worldToPixels({3, -2}, 54, {540, 960}), 0.03f},
        {"turned", eng::Affine2::translation({100, 80}) * eng::Affine2::rotation(33) * eng::Affine2::scaling({25, 25}),
         2},
        {"large", eng::Affine2::scaling({300, 300}), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Mesh round, general;
        eng::tess::circle(round, c.map, {0.5f, -0.25f}, c.radius, {1, 1, 1, 1});
        // One radius is larger by a millionth, just enough to make the ellipse not round and send
        // it through the general fill. With a radius of 1.5 at scale 40 that is 60 pixels and a
        // difference of 0.00006, far below the 0.01 allowed.
        eng::tess::ellipse(general, c.map, {0.5f, -0.25f}, {c.radius, c.radius * (1 + 1e-6f)}, {1, 1, 1, 1});
        ASSERT_EQ(round.vertices.size(), general.vertices.size());
        // Equal sizes would also hold for two empty meshes, which would leave the loop below with
        // nothing to compare.
        ASSERT_FALSE(round.vertices.empty());
        EXPECT_EQ(round.indices.size(), general.indices.size());
        for (std::size_t i = 0; i < round.vertices.size(); ++i) {
            // Vertices are compared pair by pair, so both ways must start at the same point and go
            // round in the same direction, under the mirrored map as well.
            EXPECT_NEAR(round.vertices[i].pos.x, general.vertices[i].pos.x, 0.01f) << i;
            EXPECT_NEAR(round.vertices[i].pos.y, general.vertices[i].pos.y, 0.01f) << i;
            // Colours must match exactly, alpha included, so the inner and outer vertices of the
            // soft edge must come in the same order.
            EXPECT_EQ(round.vertices[i].color, general.vertices[i].color) << i;
        }
    }
}

} // namespace
