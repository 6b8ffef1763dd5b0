/*
 * Decides whether the triangles of the last draw can stand for the next one, and otherwise draws
 * afresh while recording. Each record stores a key (tint, feather width, and sprite or list copy)
 * beside the recording, and holds compares a new draw with it. Replay makes no such check here, so
 * ask holds first with the same arguments.
 */
#include "platform/render/ShapeMeshCache.h"

#include <algorithm>

#include "platform/render/ShapeRenderer.h"

namespace eng {

// The feather is a width in pixels built into the vertices, so changing it spoils a recording just
// as a new tint does.
bool ShapeMeshCache::sameDraw(const RenderContext& ctx, const Affine2& toPixels, Color tint) const {
    return recording_.matches(toPixels) && tint == tint_ && ctx.mesh.featherPx == featherPx_;
}

bool ShapeMeshCache::holds(const RenderContext& ctx, const Affine2& toPixels, const SpritePtr& art, Color tint) const {
    return fromArt_ && art == art_ && sameDraw(ctx, toPixels, tint);
}

bool ShapeMeshCache::holds(const RenderContext& ctx, const Affine2& toPixels, const std::vector<Shape>& shapes,
                           Color tint) const {
    // Lists of different lengths compare unequal, so adding or removing a shape also misses.
    return !fromArt_ && sameDraw(ctx, toPixels, tint) &&
           std::equal(shapes.begin(), shapes.end(), shapes_.begin(), shapes_.end());
}

bool ShapeMeshCache::begin(const RenderContext& ctx, const Affine2& toPixels, Color tint) {
    tint_ = tint;
    featherPx_ = ctx.mesh.featherPx;
    return recording_.begin(toPixels);
}

void ShapeMeshCache::record(RenderContext& ctx, const Affine2& toPixels, const SpritePtr& art, Color tint) {
    // A null sprite draws nothing and leaves the earlier recording and its key untouched.
    if (!art) return;
    const bool recording = begin(ctx, toPixels, tint);
    fromArt_ = true;
    // Sharing ownership keeps the address from being reused by another sprite, which the pointer
    // comparison relies on.
    art_ = art;
    drawShapes(ctx, toPixels, art->shapes, tint, recording ? &recording_ : nullptr);
}

void ShapeMeshCache::record(RenderContext& ctx, const Affine2& toPixels, const std::vector<Shape>& shapes, Color tint) {
    const bool recording = begin(ctx, toPixels, tint);
    fromArt_ = false;
    art_.reset();
    // Assigned element by element: storage already there is reused.
    shapes_.assign(shapes.begin(), shapes.end());
    drawShapes(ctx, toPixels, shapes, tint, recording ? &recording_ : nullptr);
}

void ShapeMeshCache::draw(RenderContext& ctx, const Affine2& toPixels, const SpritePtr& art, Color tint) {
    if (holds(ctx, toPixels, art, tint))
        replay(ctx, toPixels);
    else
        record(ctx, toPixels, art, tint);
}

} // namespace eng
