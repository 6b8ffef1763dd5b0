/*
 * Draws a shape, or a sprite fitted to the rect, and tests touches against it. For shapes, draw()
 * compares the current look and the map to pixels with those of the last recording and replays it
 * when both match. Otherwise drawPlain() builds shadow, fill, gradient and outline in that order,
 * back to front, and the triangles are captured before the flush. A new setting that affects the
 * triangles has to go into Look too, or the old recording stays on screen.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/render/ShapeRenderer.h"

namespace eng {
namespace {

// Points of an elliptic arc from `startDeg` over 90 or 360 degrees.
void addArc(std::vector<Vec2>& out, Vec2 centre, Vec2 radii, float startDeg, float sweepDeg, int steps) {
    // Both ends are included, so `steps` + 1 points come out: 90 degrees in 2 steps gives 0, 45
    // and 90.
    for (int i = 0; i <= steps; ++i) {
        float t = (startDeg + sweepDeg * float(i) / float(steps)) * kDegToRad;
        out.push_back(centre + Vec2{std::cos(t) * radii.x, std::sin(t) * radii.y});
    }
}

} // namespace

bool Image::hitTest(Vec2 p, Vec2 lo, Vec2 hi) const {
    if (!Graphic::hitTest(p, lo, hi)) return false;
    // A sprite takes touches over the whole rect even if the shape is still set to Circle.
    if (shape != ImageShape::Circle || sprite) return true;
    Vec2 c = (lo + hi) * 0.5f, r = (hi - lo) * 0.5f;
    // A flat ellipse has no inside, and its zero radius would be a divisor below.
    if (r.x <= 0 || r.y <= 0) return false;
    float dx = (p.x - c.x) / r.x, dy = (p.y - c.y) / r.y;
    return dx * dx + dy * dy <= 1;
}

void Image::fill(RenderContext& ctx, Vec2 lo, Vec2 hi, float radius, Color c) const {
    switch (shape) {
    case ImageShape::Rect:
        tess::rect(ctx.mesh, ctx.toPixels, lo, hi, c);
        break;
    case ImageShape::RoundedRect:
        tess::roundedRect(ctx.mesh, ctx.toPixels, lo, hi, radius, c);
        break;
    case ImageShape::Circle:
        tess::ellipse(ctx.mesh, ctx.toPixels, (lo + hi) * 0.5f, (hi - lo) * 0.5f, c);
        break;
    }
}

void Image::applyGradient(RenderContext& ctx, std::size_t first, Vec2 lo, Vec2 hi) const {
    // Recolour the fill by each vertex's height in the rect; keeps the soft edge's alpha.
    const Affine2 toLocal = ctx.toPixels.inverse();
    const float h = hi.y - lo.y;
    const Color bottom = drawColor(ctx, color), top = drawColor(ctx, topColor);
    for (std::size_t i = first; i < ctx.mesh.vertices.size(); ++i) {
        Vertex& v = ctx.mesh.vertices[i];
        // A vertex at y 25 in a rect from 0 to 100 gets t 0.25, a quarter of the way to the top
        // colour; vertices beyond the rect are held to the end colours.
        float t = h > 0 ? std::clamp((toLocal.apply(v.pos).y - lo.y) / h, 0.f, 1.f) : 0.f;
        Color c = lerp(bottom, top, t);
        c.a *= v.color.a;
        v.color = c;
    }
}

void Image::outline(RenderContext& ctx, Vec2 lo, Vec2 hi, Color c) {
    // At most half the shorter side, so lines from opposite edges do not overlap: a 100 by 40 rect
    // allows 20.
    const float w = std::min(outlineWidth, std::min(hi.x - lo.x, hi.y - lo.y) * 0.5f);
    if (w <= 0) return;
    const float in = w * 0.5f; // the line's centre runs half its width inside the edge
    Vec2 a = lo + Vec2{in, in}, b = hi - Vec2{in, in};
    const float scale = ctx.toPixels.maxScale();
    outlinePoints_.clear();
    switch (shape) {
    case ImageShape::Rect:
        outlinePoints_.insert(outlinePoints_.end(), {a, {b.x, a.y}, b, {a.x, b.y}});
        break;
    case ImageShape::RoundedRect: {
        // The radius shrinks with the inset so that the line's outer edge keeps the fill's corner:
        // radius 24 and width 4 put the centre line at radius 22.
        float r = std::clamp(cornerRadius - in, 0.f, std::min(b.x - a.x, b.y - a.y) * 0.5f);
        int steps = std::max(2, tess::circleSegments(r * scale) / 4);
        // The arcs go counterclockwise from the top right corner; the straight sides come from
        // joining the end of one arc to the start of the next.
        addArc(outlinePoints_, {b.x - r, b.y - r}, {r, r}, 0, 90, steps);
        addArc(outlinePoints_, {a.x + r, b.y - r}, {r, r}, 90, 90, steps);
        addArc(outlinePoints_, {a.x + r, a.y + r}, {r, r}, 180, 90, steps);
        addArc(outlinePoints_, {b.x - r, a.y + r}, {r, r}, 270, 90, steps);
        break;
    }
    case ImageShape::Circle: {
        Vec2 radii = (b - a) * 0.5f;
        int steps = tess::circleSegments(std::max(radii.x, radii.y) * scale);
        addArc(outlinePoints_, (a + b) * 0.5f, radii, 0, 360, steps);
        outlinePoints_.pop_back(); // the closing point repeats the first
        break;
    }
    }
    LineStyle style{w, w, c, c, true};
    tess::polyline(ctx.mesh, ctx.toPixels, outlinePoints_.data(), int(outlinePoints_.size()), style);
}

void Image::draw(RenderContext& ctx) {
    Vec2 lo = ctx.rectMin, hi = ctx.rectMax;
    // Written as a negated test so that a NaN size returns here as well.
    if (!(hi.x > lo.x && hi.y > lo.y)) return;
    if (sprite) {
        spriteCache_.draw(ctx, ctx.toPixels * sprite->fit(lo, hi, preserveAspect), sprite, drawColor(ctx));
        return;
    }
    const Look look = lookIn(ctx);
    if (look == plainLook_ && plain_.matches(ctx.toPixels)) return plain_.replay(ctx, ctx.toPixels);
    plainLook_ = look;
    plain_.begin(ctx.toPixels);
    drawPlain(ctx, lo, hi);
    plain_.capture(ctx.mesh, BlendMode::Alpha);
    ctx.flush();
}

// The colours are stored with tint and opacity applied, so a press or a fading group changes the
// look and forces a rebuild. The shadow takes the opacity but not the tint.
Image::Look Image::lookIn(const RenderContext& ctx) const {
    return {shape,
            ctx.rectMin,
            ctx.rectMax,
            cornerRadius,
            gradient,
            drawColor(ctx),
            drawColor(ctx, topColor),
            drawColor(ctx, outlineColor),
            ctx.faded(shadowColor),
            outlineWidth,
            shadowOffset,
            shadowSoftness,
            ctx.mesh.featherPx};
}

void Image::drawPlain(RenderContext& ctx, Vec2 lo, Vec2 hi) {
    if (shadowColor.a > 0) {
        // The blur is made by widening the mesh's soft edge for this one fill: softness 24 at half
        // a pixel per unit gives 12 pixels. The old value has to be back before the shape itself
        // is filled.
        const float feather = ctx.mesh.featherPx;
        ctx.mesh.featherPx = std::max(feather, shadowSoftness * ctx.toPixels.maxScale());
        // Grown a little so the blur spreads out from under the shape.
        Vec2 grow{shadowSoftness * 0.25f, shadowSoftness * 0.25f};
        fill(ctx, lo + shadowOffset - grow, hi + shadowOffset + grow, cornerRadius + grow.x, ctx.faded(shadowColor));
        ctx.mesh.featherPx = feather;
    }
    // Marks where the fill starts, so that the gradient leaves the shadow's vertices alone.
    const std::size_t first = ctx.mesh.vertices.size();
    fill(ctx, lo, hi, cornerRadius, drawColor(ctx));
    if (gradient) applyGradient(ctx, first, lo, hi);
    if (outlineColor.a > 0) outline(ctx, lo, hi, drawColor(ctx, outlineColor));
}

} // namespace eng
