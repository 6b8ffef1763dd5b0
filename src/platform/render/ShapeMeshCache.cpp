/*
 * Keeps the triangles of one drawing, a sprite or a versioned list of shapes, with the key they
 * were made under. Callers test holds before replay, since replay checks nothing here; record
 * overwrites the key and draws.
 */
#include "platform/render/ShapeMeshCache.h"

#include "platform/render/ShapeRenderer.h"

namespace eng {

bool ShapeMeshCache::sameDraw(const RenderContext& ctx, const Affine2& toPixels, Color tint) const {
    // Tint and feather width are baked into the recorded vertices, so a change in either needs a
    // new tessellation.
    return recording_.matches(toPixels) && tint == tint_ && ctx.mesh.featherPx == featherPx_;
}

bool ShapeMeshCache::holds(const RenderContext& ctx, const Affine2& toPixels, const SpritePtr& art, Color tint) const {
    // Pointer equality suffices because art_ shares ownership: no other sprite can take its
    // address meanwhile.
    return fromArt_ && art == art_ && sameDraw(ctx, toPixels, tint);
}

bool ShapeMeshCache::holds(const RenderContext& ctx, const Affine2& toPixels, std::uint64_t shapesVersion,
                           Color tint) const {
    // Recording a sprite leaves shapesVersion_ alone; without fromArt_, list version 3, a sprite,
    // then version 3 again would match.
    return !fromArt_ && shapesVersion == shapesVersion_ && sameDraw(ctx, toPixels, tint);
}

bool ShapeMeshCache::begin(const RenderContext& ctx, const Affine2& toPixels, Color tint) {
    tint_ = tint;
    featherPx_ = ctx.mesh.featherPx;
    // On false the callers still draw, but pass no recording.
    return recording_.begin(toPixels);
}

void ShapeMeshCache::record(RenderContext& ctx, const Affine2& toPixels, const SpritePtr& art, Color tint) {
    if (!art) return;
    const bool recording = begin(ctx, toPixels, tint);
    fromArt_ = true;
    art_ = art;
    drawShapes(ctx, toPixels, art->shapes, tint, recording ? &recording_ : nullptr);
}

void ShapeMeshCache::record(RenderContext& ctx, const Affine2& toPixels, const std::vector<Shape>& shapes,
                            std::uint64_t shapesVersion, Color tint) {
    const bool recording = begin(ctx, toPixels, tint);
    fromArt_ = false;
    art_.reset();
    shapesVersion_ = shapesVersion;
    drawShapes(ctx, toPixels, shapes, tint, recording ? &recording_ : nullptr);
}

void ShapeMeshCache::draw(RenderContext& ctx, const Affine2& toPixels, const SpritePtr& art, Color tint) {
    if (holds(ctx, toPixels, art, tint))
        replay(ctx, toPixels);
    else
        record(ctx, toPixels, art, tint);
}

} // namespace eng
