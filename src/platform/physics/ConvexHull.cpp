/*
 * Wraps a point set into a counter-clockwise polygon and tests points against such a polygon. Both
 * rest on the sign of cross(), which is positive when b lies to the left of the line from o to a.
 */
#include "platform/physics/ConvexHull.h"

#include <cmath>

namespace eng {
namespace {
float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }
} // namespace

bool convexHull(const std::vector<Vec2>& points, float weld, std::vector<Vec2>& hull) {
    hull.clear();
    std::vector<Vec2> ps;
    ps.reserve(points.size());
    for (Vec2 p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
        bool unique = true;
        for (Vec2 q : ps)
            if ((p - q).sqrLength() < weld * weld) unique = false;
        if (unique) ps.push_back(p);
    }
    if (ps.size() < 3) return false;

    // Start at the right-most point (lowest y on ties), then wrap.
    size_t start = 0;
    for (size_t i = 1; i < ps.size(); ++i)
        if (ps[i].x > ps[start].x || (ps[i].x == ps[start].x && ps[i].y < ps[start].y)) start = i;
    size_t current = start;
    do {
        hull.push_back(ps[current]);
        if (hull.size() > ps.size()) return false; // numerical trouble: give up rather than loop
        // Any index other than current will do as the first candidate, since the loop below
        // replaces it with a better one.
        size_t next = current == 0 ? 1 : 0;
        for (size_t j = 0; j < ps.size(); ++j) {
            if (j == current) continue;
            float c = cross(ps[current], ps[next], ps[j]);
            // Clockwise of the candidate, or collinear and farther: take it.
            if (c < 0 || (c == 0 && (ps[j] - ps[current]).sqrLength() > (ps[next] - ps[current]).sqrLength())) next = j;
        }
        current = next;
    } while (current != start);

    if (hull.size() < 3) return false;
    // The shoelace sum gives twice the area, so a unit square yields 2 and a hull of area 1e-6 or
    // less is refused.
    float area2 = 0;
    for (size_t i = 0; i < hull.size(); ++i) {
        Vec2 a = hull[i], b = hull[(i + 1) % hull.size()];
        area2 += a.x * b.y - a.y * b.x;
    }
    return area2 > 2e-6f;
}

bool convexContains(const std::vector<Vec2>& poly, Vec2 p) {
    if (poly.size() < 3) return false;
    // A negative cross product puts the point outside that edge; zero means on its line and
    // passes.
    for (size_t i = 0; i < poly.size(); ++i)
        if (cross(poly[i], poly[(i + 1) % poly.size()], p) < 0) return false;
    return true;
}

} // namespace eng
