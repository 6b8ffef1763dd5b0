#pragma once
// A convex polygon collider of 3 to 8 corners (Box2D's b2_maxPolygonVertices)
// in the object's local space, offset added. Points that do not form such a
// polygon are rejected with a logged error and leave the collider shapeless;
// so does a collider whose points were never set.
#include <vector>

#include "platform/physics/Collider.h"

namespace eng {

class PolygonCollider2D final : public Collider {
public:
    static constexpr int kMaxPoints = 8;

    const std::vector<Vec2>& points() const { return points_; }
    // Returns false (and keeps no points) for bad input.
    bool setPoints(std::vector<Vec2> points);

protected:
    bool localShape(ColliderShape& out) const override;

private:
    std::vector<Vec2> points_;
};

} // namespace eng
