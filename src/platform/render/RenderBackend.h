#pragma once
// The drawing backend: coloured triangles and text, nothing else. Scene
// components (sprites, shapes, camera, UI) build on this.
//
// Units: every position and size here is in output pixels, origin at the top
// left, x right, y down. Colours are 0..1 per channel with straight (not
// premultiplied) alpha. All calls belong on the main thread, between
// beginFrame() and endFrame() unless a call says otherwise.
#include "platform/math/Math.h"

#include <string>
#include <string_view>

namespace eng {

struct Vertex {
    Vec2 pos; // pixels
    Color color;
};

enum class BlendMode {
    Alpha, // ordinary "over" blending
    Add,   // additive, for glows, flames and sparks
};

struct PixelSize {
    int w = 0, h = 0;
    constexpr bool operator==(const PixelSize&) const = default;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // Starts a frame and clears it to `clear`.
    virtual void beginFrame(Color clear) = 0;

    // Draws the triangles listed by `idx` (ni indices, three per triangle, each
    // in [0, nv)). The arrays are read during the call only; the caller keeps
    // them. A bad index or count, or a position that is not finite, draws
    // nothing.
    virtual void drawGeometry(const Vertex* v, int nv, const int* idx, int ni, BlendMode blend = BlendMode::Alpha) = 0;

    // Draws a radial glow at once, as one stretched texture: `color` at the
    // centre, its alpha fading as (1 - r / radiusPx)^2 to nothing at the rim.
    // For backends whose cost is in the pixels they fill, where a screen-sized
    // glow costs less so than as shaded triangles. False when the backend has
    // no such path: nothing was drawn, tessellate the glow.
    virtual bool drawGlow(Vec2 centrePx, float radiusPx, Color color, BlendMode blend) {
        (void)centrePx, (void)radiusPx, (void)color, (void)blend;
        return false;
    }

    // Draws text (a '\n' starts a new line) at a font size of `pixelSize`
    // pixels (the em size, as in CSS; a line box is about 1.2 times that).
    // `pivot` says which point of the text box sits on `anchorPx`: (0,0) its
    // top left, (0.5,0.5) its centre, (1,1) its bottom right; the lines of
    // several-line text align left, centre or right to match pivot.x. The
    // box turns counter-clockwise by `rotationDeg` about the pivot.
    virtual void drawText(std::string_view utf8, float pixelSize, Vec2 anchorPx, Vec2 pivot, Color color,
                          float rotationDeg = 0) = 0;

    // The text box drawText would fill, in pixels (width, height). Allowed
    // outside a frame.
    virtual Vec2 measureText(std::string_view utf8, float pixelSize) = 0;

    // Size of the drawing surface in pixels (a window's drawable size, which on
    // a high-DPI display exceeds its size in screen points). Allowed outside a frame.
    virtual PixelSize outputSize() const = 0;

    // Carries out the drawing queued so far, so that endFrame only shows it.
    virtual void finishDrawing() {}

    // Ends the frame and shows it.
    virtual void endFrame() = 0;

    // Writes the last completed frame to `path` as a PNG. Call between frames
    // (after endFrame, before the next beginFrame). Logs and returns false
    // when it cannot.
    virtual bool saveScreenshot(const std::string& path) = 0;
};

} // namespace eng
