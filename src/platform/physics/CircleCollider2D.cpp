/*
 * Describes a circle of the stored radius around the offset for the base class, which rebuilds the
 * fixture when the radius changes.
 */
#include "platform/physics/CircleCollider2D.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace eng {

void CircleCollider2D::setRadius(float radius) {
    radius_ = radius;
    geometryChanged();
}

bool CircleCollider2D::localShape(ColliderShape& out) const {
    // NaN fails `> 0`, so the negation rejects it along with zero and negatives.
    if (!(radius_ > 0) || !std::isfinite(radius_)) {
        Log::error("CircleCollider2D on \"" + std::string(gameObject().name()) +
                   "\": radius must be above 0; it has no shape");
        return false;
    }
    out.kind = ColliderShape::Kind::Circle;
    out.center = offset();
    out.radius = radius_;
    return true;
}

} // namespace eng
