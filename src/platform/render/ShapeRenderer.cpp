#include "platform/render/ShapeRenderer.h"

#include <algorithm>

namespace eng {
namespace {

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

void drawShapes(RenderContext& ctx, const Affine2& toPixels, const std::vector<Shape>& shapes, Color tint) {
    BlendMode current = BlendMode::Alpha;
    for (const Shape& s : shapes) {
        if (!s.visible) continue;
        if (s.blend != current) {
            ctx.flush(current);
            current = s.blend;
        }
        tessellate(ctx.mesh, toPixels, s, tint);
    }
    ctx.flush(current);
}

void ShapeRenderer::draw(RenderContext& ctx) {
    Vec2 lo, hi;
    bool any = sprite && addBounds(sprite->shapes, lo, hi, false);
    if (!addBounds(shapes, lo, hi, any) || !ctx.mayBeVisible(ctx.toPixels, lo, hi)) return;
    Color tint = ctx.faded(color);
    if (sprite) drawShapes(ctx, ctx.toPixels, sprite->shapes, tint);
    drawShapes(ctx, ctx.toPixels, shapes, tint);
}

} // namespace eng
