#pragma once
// One drawing primitive of procedural art: a circle, a ring, a rounded
// rectangle, a polygon... A ShapeRenderer (world) or an Image's Sprite
// (interface) draws a list of them in order, so a rocket or a planet is a
// handful of these in scene code:
//
//   shapes.push_back(Shape::roundedRect({0, 0}, {0.6f, 1.4f}, 0.2f, Color::rgb(0xe8ecf4)));
//   shapes.push_back(Shape::circle({0, 0.3f}, 0.16f, Color::rgb(0x4cc9f0)));
//   shapes.push_back(Shape::glow({0, -0.9f}, 0.6f, Color::rgb(0xff9a3c)));   // additive
//
// Coordinates and sizes are in the owner's local units (world units for a
// ShapeRenderer, the sprite's design box for a Sprite). Colours are straight
// alpha; the owner's tint multiplies them.
#include <vector>

#include "platform/core/Recycler.h"
#include "platform/math/Math.h"
#include "platform/render/Affine2.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/Tessellate.h"

namespace eng {

struct Shape {
    enum class Kind { Circle, Ellipse, Arc, Rect, RoundedRect, GradientRect, Polygon, Polyline, Glow };

    Kind kind = Kind::Circle;
    Vec2 centre;                 // every kind but Polygon and Polyline
    Vec2 size;                   // Rect kinds: full width and height; Ellipse: radii
    float radius = 0;            // Circle, Arc, Glow: radius; RoundedRect: corner radius
    float thickness = 0;         // Arc: width of the band
    float startDeg = 0;          // Arc: where the band starts, counter-clockwise from +x
    float sweepDeg = 360;        // Arc: how far it runs (360: a closed ring)
    Color color;                 // fill; GradientRect: the bottom edge; Polyline: the first point
    Color color2;                // GradientRect: the top edge; Polyline: the last point
    RecycledVector<Vec2> points; // Polygon (convex, either winding), Polyline; recycled: rocks come and go
    float lineWidth = 0.1f;      // Polyline: width at the first point
    float lineWidthEnd = 0.1f;   // Polyline: width at the last point
    bool closed = false;         // Polyline: join the last point to the first
    BlendMode blend = BlendMode::Alpha;
    bool hardEdge = false; // no soft edge (tiles that must meet without a seam)
    bool visible = true;   // game code may switch single parts (a flame) on and off
    float rotationDeg = 0; // turns the primitive about `pivot` (see rotated())
    Vec2 pivot;

    static Shape circle(Vec2 centre, float radius, Color color);
    static Shape ellipse(Vec2 centre, Vec2 radii, Color color);
    static Shape ring(Vec2 centre, float radius, float thickness, Color color);
    // Counter-clockwise from startDeg over sweepDeg.
    static Shape arc(Vec2 centre, float radius, float thickness, float startDeg, float sweepDeg, Color color);
    static Shape rect(Vec2 centre, Vec2 size, Color color);
    static Shape roundedRect(Vec2 centre, Vec2 size, float cornerRadius, Color color);
    static Shape gradientRect(Vec2 centre, Vec2 size, Color bottom, Color top);
    static Shape polygon(std::vector<Vec2> points, Color color);
    static Shape polyline(std::vector<Vec2> points, float width, Color color, bool closed = false);
    // A soft additive light fading from `color` at the centre to nothing at `radius`.
    static Shape glow(Vec2 centre, float radius, Color color);

    Shape& additive() {
        blend = BlendMode::Add;
        return *this;
    }
    // Turns the primitive counter-clockwise about `about` (its centre, or the
    // origin for polygons and polylines, when not given).
    Shape& rotated(float degrees);
    Shape& rotated(float degrees, Vec2 about);
    // Polyline: width and colour that the line reaches at its last point.
    Shape& taper(float endWidth, Color endColor);

    bool operator==(const Shape&) const = default;

    // Axis-aligned bounds in local units (rotation included). False when empty.
    bool bounds(Vec2& min, Vec2& max) const;
};

// Appends the shape's triangles, mapped by `toPixels`, with every colour
// multiplied by `tint`. Nothing for an invisible shape.
void tessellate(Mesh& mesh, const Affine2& toPixels, const Shape& shape, Color tint);

} // namespace eng
