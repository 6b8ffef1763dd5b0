#pragma once
// A rectangle collider, centred on the offset and turned by `angle` degrees
// in the object's local space.
#include "platform/physics/Collider.h"

namespace eng {

class BoxCollider2D final : public Collider {
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);
    float angle() const { return angle_; }
    void setAngle(float degrees);

protected:
    bool localShape(ColliderShape& out) const override;

private:
    Vec2 size_{1, 1};
    float angle_ = 0;
};

} // namespace eng
