/*
 * Turns size, angle and offset into four local corners for the base class, which rebuilds the
 * fixture when a setter changes them.
 */
#include "platform/physics/BoxCollider2D.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace eng {

void BoxCollider2D::setSize(Vec2 size) {
    size_ = size;
    geometryChanged();
}

void BoxCollider2D::setAngle(float degrees) {
    angle_ = degrees;
    geometryChanged();
}

bool BoxCollider2D::localShape(ColliderShape& out) const {
    // The negated comparison also rejects NaN, which a plain `<= 0` would let through.
    if (!(size_.x > 0) || !(size_.y > 0) || !std::isfinite(size_.x) || !std::isfinite(size_.y)) {
        Log::error("BoxCollider2D on \"" + std::string(gameObject().name()) +
                   "\": size must be above 0; it has no shape");
        return false;
    }
    Vec2 h = size_ * 0.5f;
    out.kind = ColliderShape::Kind::Polygon;
    out.points.clear();
    // Corners turn about the box's centre before the offset is added, so the angle does not shift
    // the centre.
    for (Vec2 corner : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}})
        out.points.push_back(corner.rotated(angle_) + offset());
    return true;
}

} // namespace eng
