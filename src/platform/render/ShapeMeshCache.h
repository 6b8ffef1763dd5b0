#pragma once
// drawShapes with a memory: a list drawn again unchanged, with the same tint,
// under a map that turns and scales as before (it may move), is a copy of the
// triangles it made the last time instead of a new tessellation. Interface
// art and the world's still or drifting objects hit; a spinning rock does not
// and costs a comparison of four numbers.
#include <vector>

#include "platform/render/MeshRecording.h"
#include "platform/render/Shape.h"

namespace eng {

class ShapeMeshCache {
public:
    // Whether the last draw recorded these shapes, so `replay` can stand for them.
    bool holds(const RenderContext& ctx, const Affine2& toPixels, const std::vector<Shape>& shapes, Color tint) const;
    void replay(RenderContext& ctx, const Affine2& toPixels) const { recording_.replay(ctx, toPixels); }
    // Draws the shapes as drawShapes does, keeping what they make when the map holds still.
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
