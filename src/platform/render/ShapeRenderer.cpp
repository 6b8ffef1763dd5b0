/*
 * Draws a component's sprite and then its own shapes, tessellating only what its two caches cannot
 * replay. Each draw first compares the shapes with the last copy seen, which drives both the
 * bounds and the version given to the shapes' cache. Bounds then decide whether anything is drawn
 * at all.
 */
#include "platform/render/ShapeRenderer.h"

#include <algorithm>

#include "platform/render/MeshRecording.h"

namespace eng {
namespace {

// With `any` false, the first measurable shape replaces lo and hi; until then they hold nothing
// meaningful.
bool addBounds(const std::vector<Shape>& shapes, Vec2& lo, Vec2& hi, bool any) {
    for (const Shape& s : shapes) {
        Vec2 a, b;
        if (!s.visible || !s.bounds(a, b)) continue;
        lo = any ? Vec2{std::min(lo.x, a.x), std::min(lo.y, a.y)} : a;
        hi = any ? Vec2{std::max(hi.x, b.x), std::max(hi.y, b.y)} : b;
        any = true;
    }
    return any;
}

} // namespace

void drawShapes(RenderContext& ctx, const Affine2& toPixels, const std::vector<Shape>& shapes, Color tint,
                MeshRecording* recording) {
    BlendMode current = BlendMode::Alpha;
    auto flush = [&] {
        // Capture reads the mesh, so it comes before the flush, with the blend mode its triangles
        // were gathered under.
        if (recording) recording->capture(ctx.mesh, current);
        ctx.flush(current);
    };
    for (const Shape& s : shapes) {
        if (!s.visible) continue;
        // Order is kept rather than grouping by mode: Alpha, Add, Alpha takes three flushes.
        if (s.blend != current) {
            flush();
            current = s.blend;
        }
        tessellate(ctx.mesh, toPixels, s, tint);
    }
    flush();
}

void ShapeRenderer::draw(RenderContext& ctx) {
    const Color tint = ctx.faded(color);
    // boundsKnown_ forces a first pass even for an empty list, so versions start at 1, never the
    // cache's initial 0.
    const bool shapesChanged =
        !boundsKnown_ || !std::equal(shapes.begin(), shapes.end(), seenShapes_.begin(), seenShapes_.end());
    if (shapesChanged) {
        seenShapes_.assign(shapes.begin(), shapes.end()); // storage already there is reused
        ++shapesVersion_;
    }
    if (shapesChanged || sprite != boundsSprite_) {
        // The sprite's box seeds the union, so the shapes can only widen it.
        bool any = sprite && addBounds(sprite->shapes, boundsMin_, boundsMax_, false);
        hasBounds_ = addBounds(shapes, boundsMin_, boundsMax_, any);
        boundsKnown_ = true;
        boundsSprite_ = sprite;
    }
    if (!hasBounds_ || !ctx.mayBeVisible(ctx.toPixels, boundsMin_, boundsMax_)) return;
    const bool artHeld = !sprite || artCache_.holds(ctx, ctx.toPixels, sprite, tint);
    const bool shapesHeld = shapesCache_.holds(ctx, ctx.toPixels, shapesVersion_, tint);
    if (sprite) {
        if (artHeld)
            artCache_.replay(ctx, ctx.toPixels);
        else
            artCache_.record(ctx, ctx.toPixels, sprite, tint);
    }
    // Separate caches let edited shapes be recorded again while the sprite still replays.
    if (shapesHeld)
        shapesCache_.replay(ctx, ctx.toPixels);
    else
        shapesCache_.record(ctx, ctx.toPixels, shapes, shapesVersion_, tint);
}

} // namespace eng
