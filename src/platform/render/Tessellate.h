#pragma once
// Shape tessellation into caller-owned, reusable triangle buffers.
//
// Every helper appends to a Mesh (never clears it) and maps its shape-local
// coordinates to output pixels through `toPixels` (see Affine2.h). Sizes
// (radii, thickness) are in shape-local units, so they scale with the map.
// Once the Mesh's vectors have grown to a frame's needs, appending allocates
// nothing: clear() keeps the capacity.
//
// Filled shapes get a soft edge `Mesh::featherPx` wide (in pixels) that fades
// from the shape's colour to transparent across the true outline, which reads
// as antialiasing. Set it to 0 for hard edges, e.g. tiles that must meet
// without a visible seam.
#include "platform/render/Affine2.h"
#include "platform/render/RenderBackend.h"

#include <vector>

namespace eng {

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    float featherPx = 1.f;

    void clear() {
        vertices.clear();
        indices.clear();
    }
    bool empty() const { return indices.empty(); }
    // Draws the whole mesh in one call.
    void draw(RenderBackend& out, BlendMode blend = BlendMode::Alpha) const {
        if (!indices.empty())
            out.drawGeometry(vertices.data(), int(vertices.size()), indices.data(), int(indices.size()), blend);
    }

    // Working space of the helpers; kept here so they need no allocation.
    std::vector<Vec2> scratchA, scratchB;
    std::vector<Color> scratchColors;
};

// Style of an open or closed line; width and colour run linearly from the
// first point to the last (along the line's length), e.g. a fading trail.
struct LineStyle {
    float widthStart = 0.1f, widthEnd = 0.1f; // local units
    Color colorStart{}, colorEnd{};
    bool closed = false; // join the last point to the first
};

namespace tess {

// Segments used for a full circle of `radiusPx` pixels: enough that the chord
// strays less than a quarter pixel from the curve; a multiple of 4 in [8, 256].
int circleSegments(float radiusPx);

void circle(Mesh& mesh, const Affine2& toPixels, Vec2 centre, float radius, Color color);
void ellipse(Mesh& mesh, const Affine2& toPixels, Vec2 centre, Vec2 radii, Color color);

// A band of `thickness` centred on the circle of `radius`, from `startDeg`
// counter-clockwise over `sweepDeg` (360 or more: a closed ring). Butt ends.
void arc(Mesh& mesh, const Affine2& toPixels, Vec2 centre, float radius, float thickness, Color color,
         float startDeg = 0, float sweepDeg = 360);

void rect(Mesh& mesh, const Affine2& toPixels, Vec2 min, Vec2 max, Color color);
// Corners rounded with `cornerRadius`, clamped to half the shorter side.
void roundedRect(Mesh& mesh, const Affine2& toPixels, Vec2 min, Vec2 max, float cornerRadius, Color color);
// `colorAtMinY` along the edge y == min.y, `colorAtMaxY` along y == max.y.
void verticalGradientRect(Mesh& mesh, const Affine2& toPixels, Vec2 min, Vec2 max, Color colorAtMinY,
                          Color colorAtMaxY);

// Points in order around a convex outline (either winding); n >= 3.
void convexPolygon(Mesh& mesh, const Affine2& toPixels, const Vec2* points, int n, Color color);

// Mitred joins, butt ends; repeated points are skipped. n >= 2 (3 when closed).
void polyline(Mesh& mesh, const Affine2& toPixels, const Vec2* points, int n, const LineStyle& style);

// A soft glow: `color` at the centre fading smoothly to transparent at `radius`.
// Best drawn with BlendMode::Add.
void radialGlow(Mesh& mesh, const Affine2& toPixels, Vec2 centre, float radius, Color color);

// A run of triangles made earlier: `vertexCount` vertices from `firstVertex`,
// and `indexCount` indices from `firstIndex` that count from that first vertex.
struct MeshPiece {
    int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
};
// Appends a copy of the piece, carried by `move` (in pixels) and with its
// alpha times `alphaScale`: art made once under a map that has only turned or
// moved since, or many copies of one shape (a sky full of stars) that differ
// in place and fade.
void appendPiece(Mesh& mesh, const Vertex* vertices, const int* indices, const MeshPiece& piece, const Affine2& move,
                 float alphaScale = 1);

} // namespace tess
} // namespace eng
