#include "platform/render/ShapeMeshCache.h"

#include "platform/render/ShapeRenderer.h"

namespace eng {

bool ShapeMeshCache::holds(const RenderContext& ctx, const Affine2& toPixels, const std::vector<Shape>& shapes,
                           Color tint) const {
    return recording_.matches(toPixels) && tint == tint_ && ctx.mesh.featherPx == featherPx_ && shapes == shapes_;
}

void ShapeMeshCache::record(RenderContext& ctx, const Affine2& toPixels, const std::vector<Shape>& shapes, Color tint) {
    if (!recording_.begin(toPixels)) return drawShapes(ctx, toPixels, shapes, tint);
    shapes_ = shapes; // keeps its capacity: no allocation once the list has been seen
    tint_ = tint;
    featherPx_ = ctx.mesh.featherPx;
    drawShapes(ctx, toPixels, shapes, tint, &recording_);
}

void ShapeMeshCache::draw(RenderContext& ctx, const Affine2& toPixels, const std::vector<Shape>& shapes, Color tint) {
    if (holds(ctx, toPixels, shapes, tint))
        replay(ctx, toPixels);
    else
        record(ctx, toPixels, shapes, tint);
}

} // namespace eng
