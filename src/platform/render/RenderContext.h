#pragma once
// What a renderer gets to draw one frame: the backend, the maps from its
// space to output pixels, its interface rect, the inherited opacity and a
// reusable mesh. Built by the RenderSystem (world) or a canvas (interface).
#include <string_view>

#include "platform/render/Affine2.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/Tessellate.h"

namespace eng {

struct RenderContext {
    RenderContext(RenderBackend& b, Mesh& m, PixelSize out, const Affine2& v, float ppu)
        : backend(b), mesh(m), output(out), view(v), pixelsPerUnit(ppu), toPixels(v) {}

    RenderBackend& backend;
    Mesh& mesh; // empty when draw() is called; flush() what you append
    PixelSize output;
    Affine2 view;            // world (or canvas) units -> output pixels
    float pixelsPerUnit = 1; // output pixels per world (or canvas) unit
    Affine2 toPixels;        // the renderer's object space -> output pixels
    Vec2 rectMin, rectMax;   // interface widgets: their rect in object units; zero in the world
    float opacity = 1;       // everything drawn is multiplied by this (own opacity, canvas groups)

    // `c` with the context's opacity applied.
    Color faded(Color c) const { return c.withAlpha(c.a * opacity); }

    // Draws what is in the mesh and empties it.
    void flush(BlendMode blend = BlendMode::Alpha) {
        mesh.draw(backend, blend);
        mesh.clear();
    }

    // A glow wide enough that filling its pixels outweighs its triangles goes
    // through the backend's texture path when it has one, drawn at once, ahead
    // of what waits in the mesh (the same picture for additive glows). False:
    // nothing was drawn; tessellate it.
    static constexpr float kLargeGlowPx = 64;
    bool drawLargeGlow(Vec2 centrePx, float radiusPx, Color color, BlendMode blend) {
        return radiusPx >= kLargeGlowPx && backend.drawGlow(centrePx, radiusPx, color, blend);
    }

    // Whether the local box [min, max], mapped by `m`, may touch the output.
    bool mayBeVisible(const Affine2& m, Vec2 min, Vec2 max) const;
    // The same for a box already in output pixels.
    bool mayBeVisiblePx(Vec2 lo, Vec2 hi) const;

    // Text in the space of `m`: `size` is the font size in that space's units,
    // `anchor` the point the text's `pivot` (0,0 top left .. 1,1 bottom right)
    // sits on. The text turns with the map; a mirrored or squashed map only
    // scales it. A shadow is drawn first when its alpha is above 0.
    void drawText(const Affine2& m, Vec2 anchor, std::string_view text, float size, Vec2 pivot, Color color,
                  Color shadow = {0, 0, 0, 0}, Vec2 shadowOffset = {}) const;
};

} // namespace eng
