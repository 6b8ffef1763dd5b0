#pragma once
// The SDL2 backend: triangles through SDL_RenderGeometry, text through
// SDL2_ttf (see SdlTextCache), large glows as one stretched texture. Two ways to make one:
//  - createForWindow: draws into a window the caller created and keeps (it
//    must outlive the backend); hardware accelerated when possible, else SDL's
//    software renderer. Each frame is drawn into a texture the size of the
//    window's drawable area and then shown, so the last completed frame can
//    be read back for a screenshot; keepFramesReadable(false) draws straight
//    to the window instead, a full-screen copy (and, in a browser, a pipeline
//    stall) fewer a frame.
//  - createOffscreen: draws into an in-memory surface with SDL's software
//    renderer; needs no display, no window and no SDL_Init (it works with
//    SDL_VIDEODRIVER=dummy and no DISPLAY). For headless screenshots and tests.
// Text uses the first file of fontFileCandidates() (FontLocator.h) that opens;
// without one, text is skipped after a warning.
#include "platform/render/RenderBackend.h"

#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Window;

namespace eng {

class SdlRenderBackend final : public RenderBackend {
public:
    // Null (after logging why) when no renderer can be made.
    static std::unique_ptr<SdlRenderBackend> createForWindow(SDL_Window* window, bool vsync);
    static std::unique_ptr<SdlRenderBackend> createOffscreen(PixelSize size);
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    void beginFrame(Color clear) override;
    void drawGeometry(const Vertex* v, int nv, const int* idx, int ni, BlendMode blend = BlendMode::Alpha) override;
    bool drawGlow(Vec2 centrePx, float radiusPx, Color color, BlendMode blend) override;
    void drawText(std::string_view utf8, float pixelSize, Vec2 anchorPx, Vec2 pivot, Color color,
                  float rotationDeg = 0) override;
    Vec2 measureText(std::string_view utf8, float pixelSize) override;
    PixelSize outputSize() const override;
    void finishDrawing() override;
    void endFrame() override;
    bool saveScreenshot(const std::string& path) override;

    // Turns vertical sync on or off (window backends); false when not supported.
    bool setVSync(bool on);
    // Window backends: whether frames go through a texture that can be read
    // back (the default), or straight to the window with no read-back.
    void keepFramesReadable(bool keep);

    // The last completed frame as RGBA bytes, top row first, 4 * size.w bytes
    // a row. Call between frames. False (and `rgba` empty) when unavailable.
    bool readPixels(std::vector<std::uint8_t>& rgba, PixelSize& size);
    // One pixel of the last completed frame; transparent black outside it.
    Color readPixel(int x, int y);

    // Text textures held, and how many were ever rendered (a steady frame
    // renders none). For tests and debug overlays.
    struct TextCacheStats {
        int cached = 0;
        std::int64_t rendered = 0;
    };
    TextCacheStats textCacheStats() const;

    // SDL's name of the renderer in use ("software", "opengl", ...).
    const char* rendererName() const;
    bool hasFont() const;

private:
    struct State; // the SDL objects, defined in the .cpp
    explicit SdlRenderBackend(std::unique_ptr<State> state);
    bool selectFrameTarget();
    bool readArea(int x, int y, int w, int h, void* out, int pitch);
    void warnGeometryOnce(const char* why);
    std::unique_ptr<State> s_;
};

} // namespace eng
