#pragma once
// The geometry of one collider: a circle or a convex polygon, in some frame
// (the collider's own local space, its body's space or the world).
#include <vector>

#include "platform/math/Math.h"

namespace eng {

class Transform;

struct ColliderShape {
    enum class Kind { Circle, Polygon };
    Kind kind = Kind::Circle;
    Vec2 center;              // circle centre
    float radius = 0;         // circle radius
    std::vector<Vec2> points; // polygon corners (any order; see placed())

    // The shape moved out of `local`'s space (its scale, rotation and position
    // up the hierarchy) into the frame whose origin and rotation (degrees) are
    // given in world units. A circle grows by the larger axis of the lossy
    // scale; polygon corners come back as a counter-clockwise hull. Returns
    // false when the result is degenerate (zero scale, no area).
    bool placed(const Transform& local, Vec2 frameOrigin, float frameDegrees, ColliderShape& out) const;

    // For a placed shape: the point (in the same frame) lies inside or on it.
    bool contains(Vec2 p) const;
};

} // namespace eng
