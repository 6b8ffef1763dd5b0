/*
 * Builds shape descriptions, computes their bounds and turns them into mesh triangles. The
 * factories fill in the fields their kind uses and leave the rest at their defaults, and the
 * modifiers return the shape itself so that calls can be chained. Rotation is only stored, as an
 * angle and a pivot; bounds and tessellate each apply it later and must do so in the same way. A
 * new kind needs a case in both rawBounds and tessellate, otherwise it counts as empty and draws
 * nothing.
 */
#include "platform/render/Shape.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace eng {

Shape Shape::circle(Vec2 centre, float radius, Color color) {
    Shape s;
    s.kind = Kind::Circle;
    s.centre = centre;
    s.radius = radius;
    s.color = color;
    return s;
}

Shape Shape::ellipse(Vec2 centre, Vec2 radii, Color color) {
    Shape s;
    s.kind = Kind::Ellipse;
    s.centre = centre;
    // Holds radii here, where the rectangle kinds keep full width and height, so code that reads
    // size must check the kind first.
    s.size = radii;
    s.color = color;
    return s;
}

Shape Shape::ring(Vec2 centre, float radius, float thickness, Color color) {
    // A ring has no kind of its own; later code sees an Arc with a sweep of 360.
    return arc(centre, radius, thickness, 0, 360, color);
}

Shape Shape::arc(Vec2 centre, float radius, float thickness, float startDeg, float sweepDeg, Color color) {
    Shape s;
    s.kind = Kind::Arc;
    s.centre = centre;
    s.radius = radius;
    s.thickness = thickness;
    s.startDeg = startDeg;
    s.sweepDeg = sweepDeg;
    s.color = color;
    return s;
}

Shape Shape::rect(Vec2 centre, Vec2 size, Color color) {
    Shape s;
    s.kind = Kind::Rect;
    s.centre = centre;
    s.size = size;
    s.color = color;
    return s;
}

Shape Shape::roundedRect(Vec2 centre, Vec2 size, float cornerRadius, Color color) {
    // Starts from a plain rect and then changes the kind, so centre and size mean the same for all
    // rectangle kinds.
    Shape s = rect(centre, size, color);
    s.kind = Kind::RoundedRect;
    s.radius = cornerRadius;
    return s;
}

Shape Shape::gradientRect(Vec2 centre, Vec2 size, Color bottom, Color top) {
    Shape s = rect(centre, size, bottom);
    s.kind = Kind::GradientRect;
    s.color2 = top;
    return s;
}

Shape Shape::polygon(std::vector<Vec2> points, Color color) {
    Shape s;
    s.kind = Kind::Polygon;
    s.points.assign(points.begin(), points.end());
    s.color = color;
    return s;
}

Shape Shape::polyline(std::vector<Vec2> points, float width, Color color, bool closed) {
    Shape s;
    s.kind = Kind::Polyline;
    s.points.assign(points.begin(), points.end());
    // Both ends get the same width and colour, so the line is uniform until taper() changes its
    // far end.
    s.lineWidth = s.lineWidthEnd = width;
    s.color = s.color2 = color;
    s.closed = closed;
    return s;
}

Shape Shape::glow(Vec2 centre, float radius, Color color) {
    Shape s = circle(centre, radius, color);
    s.kind = Kind::Glow;
    // Set after circle(), which leaves the default alpha blending.
    s.blend = BlendMode::Add;
    return s;
}

Shape& Shape::rotated(float degrees) {
    bool pointBased = kind == Kind::Polygon || kind == Kind::Polyline;
    // The centre is copied at this moment, so moving the shape afterwards leaves the pivot behind.
    return rotated(degrees, pointBased ? Vec2{} : centre);
}

Shape& Shape::rotated(float degrees, Vec2 about) {
    // Replaces any earlier angle instead of adding to it: rotated(30).rotated(20) ends at 20
    // degrees.
    rotationDeg = degrees;
    pivot = about;
    return *this;
}

Shape& Shape::taper(float endWidth, Color endColor) {
    lineWidthEnd = endWidth;
    color2 = endColor;
    return *this;
}

namespace {

// Unrotated bounds.
bool rawBounds(const Shape& s, Vec2& lo, Vec2& hi) {
    using K = Shape::Kind;
    // Sizes are taken without their sign, so lo never exceeds hi even for a negative radius or
    // extent. Shapes with no extent return false, and lo and hi are then not to be used.
    switch (s.kind) {
    case K::Circle:
    case K::Glow: {
        float r = std::fabs(s.radius);
        lo = s.centre - Vec2{r, r};
        hi = s.centre + Vec2{r, r};
        return r > 0;
    }
    case K::Arc: {
        // Half the band lies outside the radius: radius 1 with thickness 0.2 reaches 1.1. The
        // sweep is ignored, so a short arc gets the box of its full ring.
        float r = std::fabs(s.radius) + std::fabs(s.thickness) * 0.5f;
        lo = s.centre - Vec2{r, r};
        hi = s.centre + Vec2{r, r};
        return r > 0;
    }
    case K::Ellipse: {
        Vec2 r{std::fabs(s.size.x), std::fabs(s.size.y)};
        lo = s.centre - r;
        hi = s.centre + r;
        return r.x > 0 && r.y > 0;
    }
    case K::Rect:
    case K::RoundedRect:
    case K::GradientRect: {
        // Size is the full extent here, so it is halved: 0.6 by 1.4 around the origin spans -0.3,
        // -0.7 to 0.3, 0.7.
        Vec2 h{std::fabs(s.size.x) * 0.5f, std::fabs(s.size.y) * 0.5f};
        lo = s.centre - h;
        hi = s.centre + h;
        return h.x > 0 && h.y > 0;
    }
    case K::Polygon:
    case K::Polyline: {
        if (s.points.empty()) return false;
        lo = hi = s.points[0];
        for (Vec2 p : s.points) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        if (s.kind == K::Polyline) {
            // Uses the wider end for the whole line, so a tapered line may get a box larger than
            // it needs.
            float w = std::max(std::fabs(s.lineWidth), std::fabs(s.lineWidthEnd)) * 0.5f;
            lo -= Vec2{w, w};
            hi += Vec2{w, w};
        }
        return true;
    }
    }
    return false;
}

void multiplyColors(Mesh& mesh, std::size_t first, Color tint) {
    // A shortcut that holds only while a default Color has 1 in every channel.
    if (tint == Color{}) return;
    for (std::size_t i = first; i < mesh.vertices.size(); ++i) {
        Color& c = mesh.vertices[i].color;
        c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
    }
}

} // namespace

bool Shape::bounds(Vec2& min, Vec2& max) const {
    if (!rawBounds(*this, min, max)) return false;
    if (rotationDeg == 0) return true;
    // The corners are copied first because the loop overwrites min and max while it still needs
    // them.
    const Vec2 corners[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
    for (int i = 0; i < 4; ++i) {
        // Turns the box, not the shape, so the result can be larger than the shape itself. A 2 by
        // 2 square about its centre at the origin, turned 45 degrees, grows from 1 to about 1.414
        // on each side; a circle of radius 1 gets that same box.
        Vec2 p = (corners[i] - pivot).rotated(rotationDeg) + pivot;
        if (i == 0) min = max = p;
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return true;
}

// Appends to whatever the mesh already holds. The shape's blend mode is not read here, so the
// caller has to take care of it.
void tessellate(Mesh& mesh, const Affine2& toPixels, const Shape& s, Color tint) {
    if (!s.visible || tint.a <= 0) return;
    Affine2 m = toPixels;
    // The product applies from right to left: move the pivot to the origin, rotate, move back,
    // then map to pixels. Rotating before the pixel mapping keeps the angle and pivot in local
    // units, as in bounds().
    if (s.rotationDeg != 0)
        m = toPixels * Affine2::translation(s.pivot) * Affine2::rotation(s.rotationDeg) *
            Affine2::translation(-s.pivot);
    // The mesh is shared with the shapes that follow, so its soft edge width is put back after the
    // switch. A return added in between would leave later shapes with hard edges.
    const float feather = mesh.featherPx;
    if (s.hardEdge) mesh.featherPx = 0;
    // Marks where this shape's vertices begin, so the tint leaves earlier ones alone.
    const std::size_t first = mesh.vertices.size();
    const Vec2 half = s.size * 0.5f;
    using K = Shape::Kind;
    switch (s.kind) {
    case K::Circle:
        tess::circle(mesh, m, s.centre, s.radius, s.color);
        break;
    case K::Ellipse:
        // Passes size whole, since for an ellipse it already holds the radii; half is for the
        // rectangle kinds.
        tess::ellipse(mesh, m, s.centre, s.size, s.color);
        break;
    case K::Arc:
        tess::arc(mesh, m, s.centre, s.radius, s.thickness, s.color, s.startDeg, s.sweepDeg);
        break;
    case K::Rect:
        tess::rect(mesh, m, s.centre - half, s.centre + half, s.color);
        break;
    case K::RoundedRect:
        tess::roundedRect(mesh, m, s.centre - half, s.centre + half, s.radius, s.color);
        break;
    case K::GradientRect:
        tess::verticalGradientRect(mesh, m, s.centre - half, s.centre + half, s.color, s.color2);
        break;
    case K::Polygon:
        tess::convexPolygon(mesh, m, s.points.data(), int(s.points.size()), s.color);
        break;
    case K::Polyline: {
        LineStyle style{s.lineWidth, s.lineWidthEnd, s.color, s.color2, s.closed};
        tess::polyline(mesh, m, s.points.data(), int(s.points.size()), style);
        break;
    }
    case K::Glow:
        tess::radialGlow(mesh, m, s.centre, s.radius, s.color);
        break;
    }
    mesh.featherPx = feather;
    // Tinting the finished vertices covers every kind at once, including two-coloured ones. Alpha
    // multiplies too: 0.5 under a tint of 0.5 becomes 0.25.
    multiplyColors(mesh, first, tint);
}

} // namespace eng
