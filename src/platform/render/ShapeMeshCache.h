#pragma once
// drawShapes with a memory: a list drawn again unchanged, with the same tint,
// under a map of the same scale (it may turn and move: a spinning rock, a
// tilting rocket, the interface standing still) is a copy of the triangles it
// made the last time, carried along, instead of a new tessellation.
#include <vector>

#include "platform/render/MeshRecording.h"
#include "platform/render/Shape.h"

namespace eng {

class ShapeMeshCache {
public:
    // Whether the last draw recorded these shapes, so `replay` can stand for them.
    bool holds(const RenderContext& ctx, const Affine2& toPixels, const std::vector<Shape>& shapes, Color tint) const;
    void replay(RenderContext& ctx, const Affine2& toPixels) const { recording_.replay(ctx, toPixels); }
    // Draws the shapes as drawShapes does, keeping what they make when the map keeps its scale.
    void record(RenderContext& ctx, const Affine2& toPixels, const std::vector<Shape>& shapes, Color tint);
    // The two above, one or the other.
    void draw(RenderContext& ctx, const Affine2& toPixels, const std::vector<Shape>& shapes, Color tint);

private:
    MeshRecording recording_;
    std::vector<Shape> shapes_;
    Color tint_;
    float featherPx_ = 0;
};

} // namespace eng
