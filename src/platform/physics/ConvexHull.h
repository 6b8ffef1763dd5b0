#pragma once
// Convex hull of a small point set, for polygon colliders. Box2D asserts on
// degenerate polygons, so every polygon is checked here before it is handed over.
#include <vector>

#include "platform/math/Math.h"

namespace eng {

// Counter-clockwise hull of `points` (gift wrapping, as Box2D does it). Points
// closer than `weld` to an earlier point are merged first. Returns false when
// the hull has fewer than 3 corners or no area worth simulating.
bool convexHull(const std::vector<Vec2>& points, float weld, std::vector<Vec2>& hull);

// True when the point lies inside or on the counter-clockwise convex polygon.
bool convexContains(const std::vector<Vec2>& ccwPolygon, Vec2 p);

} // namespace eng
