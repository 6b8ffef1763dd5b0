#pragma once
// A circle collider. The radius is in the object's local units; under a
// non-uniform scale the circle takes the larger axis.
#include "platform/physics/Collider.h"

namespace eng {

class CircleCollider2D final : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);

protected:
    bool localShape(ColliderShape& out) const override;

private:
    float radius_ = 0.5f;
};

} // namespace eng
