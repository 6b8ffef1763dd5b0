/*
 * Checks a set of corner points as a whole and passes them, with the offset added, to the collider
 * code as a polygon shape.
 */
#include "platform/physics/PolygonCollider2D.h"

#include <box2d/b2_settings.h>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/ConvexHull.h"

namespace eng {

static_assert(PolygonCollider2D::kMaxPoints == b2_maxPolygonVertices);

bool PolygonCollider2D::setPoints(std::vector<Vec2> points) {
    std::vector<Vec2> hull;
    // The last test rejects points that the hull left out: a square plus its centre has 5 points
    // but a hull of 4.
    bool ok = points.size() >= 3 && points.size() <= static_cast<std::size_t>(kMaxPoints) &&
              convexHull(points, 0.0025f, hull) && hull.size() == points.size();
    if (!ok) {
        Log::error("PolygonCollider2D on \"" + std::string(gameObject().name()) +
                   "\": points must form a convex polygon of 3 to 8 distinct corners; ignored");
        points.clear();
    }
    points_ = std::move(points);
    // Needed after a rejection too, because the previous points are gone then as well.
    geometryChanged();
    return ok;
}

bool PolygonCollider2D::localShape(ColliderShape& out) const {
    if (points_.empty()) return false; // not set yet, or rejected (already logged)
    out.kind = ColliderShape::Kind::Polygon;
    out.points.clear();
    for (Vec2 p : points_)
        out.points.push_back(p + offset());
    return true;
}

} // namespace eng
