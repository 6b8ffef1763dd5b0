#pragma once
// Position, rotation (degrees about the view axis, counter-clockwise) and
// scale of a scene object, local to its parent. World values are composed
// through the parents on demand.
#include <cstdint>
#include <vector>

#include "platform/core/Recycler.h"
#include "platform/math/Math.h"

namespace eng {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    GameObject& gameObject() const { return *owner_; }

    Vec3 localPosition() const { return localPosition_; }
    float localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 p);
    void setLocalRotation(float degrees);
    void setLocalScale(Vec3 s);

    Vec3 position() const;
    float rotation() const;
    // World scale as the product of the scales up the hierarchy.
    Vec3 lossyScale() const;
    void setPosition(Vec3 p);
    void setRotation(float degrees);
    void setPositionAndRotation(Vec3 p, float degrees);

    // Local point to world and back.
    Vec2 transformPoint(Vec2 local) const;
    Vec2 inverseTransformPoint(Vec2 world) const;
    Vec2 inverseTransformDirection(Vec2 world) const;
    Vec2 up() const { return Vec2{0, 1}.rotated(rotation()); }

    Transform* parent() const { return parent_; }
    // Keeps the world pose when worldPositionStays is true.
    void setParent(Transform* parent, bool worldPositionStays = true);
    const RecycledVector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int i) const { return children_[static_cast<size_t>(i)]; }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    bool isChildOf(const Transform& ancestor) const;

    // Bumped on every change of this transform or one of its ancestors' values;
    // physics uses it to notice objects that code has moved.
    std::uint32_t version() const { return version_; }

private:
    friend class GameObject;
    friend class Scene;
    void touch();
    void detachFromParent();
    // The local values that put this transform at a world position or rotation.
    Vec3 localPositionFor(Vec3 world) const;
    float localRotationFor(float worldDegrees) const;
    // The pose and links of a new transform (for a reused object); the version
    // keeps counting so nothing mistakes the new object for the old one.
    void reset();

    GameObject* owner_;
    Transform* parent_ = nullptr;
    RecycledVector<Transform*> children_;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    std::uint32_t version_ = 0;
};

} // namespace eng
