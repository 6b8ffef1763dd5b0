/*
 * Moves a shape from a collider's local space into a body's frame or the world's and answers point
 * tests there. Polygon corners are mapped one by one and then go through convexHull(), which
 * restores the winding contains() depends on, even after a mirroring scale.
 */
#include "platform/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/physics/ConvexHull.h"

namespace eng {

// Box2D welds polygon corners closer than half its linear slop (0.005 m).
constexpr float kWeld = 0.0025f;

bool ColliderShape::placed(const Transform& local, Vec2 frameOrigin, float frameDegrees, ColliderShape& out) const {
    auto toFrame = [&](Vec2 p) { return (local.transformPoint(p) - frameOrigin).rotated(-frameDegrees); };
    out.kind = kind;
    out.points.clear();
    if (kind == Kind::Circle) {
        Vec3 s = local.lossyScale();
        out.center = toFrame(center);
        // A radius of 0.5 under scale (2, -3) becomes 1.5: the sign is dropped.
        out.radius = radius * std::max(std::fabs(s.x), std::fabs(s.y));
        return std::isfinite(out.radius) && out.radius > kWeld && std::isfinite(out.center.x) &&
               std::isfinite(out.center.y);
    }
    std::vector<Vec2> mapped;
    mapped.reserve(points.size());
    for (Vec2 p : points)
        mapped.push_back(toFrame(p));
    return convexHull(mapped, kWeld, out.points);
}

bool ColliderShape::contains(Vec2 p) const {
    if (kind == Kind::Circle) return (p - center).sqrLength() <= radius * radius;
    return convexContains(points, p);
}

} // namespace eng
