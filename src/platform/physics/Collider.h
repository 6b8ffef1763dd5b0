#pragma once
// Base of the 2D colliders. A collider joins the nearest Rigidbody2D on its
// object or an ancestor (a compound body: its shape is placed with its
// object's pose relative to the body's object and scaled by the lossy scale).
// With no body above it, it gets a static body of its own that follows its
// transform when code moves it; a collider that code moves every step belongs
// on a Kinematic body instead (moving a static body is slow and wakes nothing).
//
// Shapes exist while the collider is active and enabled. A trigger reports
// enter / stay / leave instead of colliding; Box2D only pairs colliders when
// at least one side is a dynamic body. Units: world units (metres); density
// in kilograms per square unit.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/physics/ColliderShape.h"

class b2Body;
class b2Fixture;

namespace eng {

class PhysicsWorld;
class Rigidbody2D;

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);
    // Shift of the shape in the object's local space (before its scale).
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);
    float friction() const { return friction_; }
    void setFriction(float friction);
    float restitution() const { return restitution_; } // bounciness, 0..1
    void setRestitution(float restitution);
    float density() const { return density_; }
    void setDensity(float density);

    // True when the world point lies inside or on the shape as it stands now
    // (code moves not yet stepped are included). False while inactive.
    bool overlapPoint(Vec2 world) const;
    // The body this collider belongs to; null while inactive or when it has a static body of its own.
    Rigidbody2D* attachedBody() const { return body_; }
    // A shape is in the simulation (active, enabled and valid geometry).
    bool hasShape() const { return fixture_ != nullptr; }
    // Unique for the run; names the collider in pair bookkeeping.
    std::uint32_t id() const { return id_; }

    void onEnable() final;
    void onDisable() final;
    void onDestroy() final;

protected:
    // The shape in this object's local space, offset included. Returns false
    // (after logging why) when the settings make no valid shape.
    virtual bool localShape(ColliderShape& out) const = 0;
    // Subclasses call this when their geometry settings change.
    void geometryChanged();

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;

    struct Placement {
        Vec2 origin, unitX, unitY; // where the local frame lands in the body's space
        bool operator==(const Placement&) const = default;
    };

    void attach();
    void detach();
    // The body was destroyed under this collider: forget it and find a new home at the next step.
    void bodyGone();
    void forgetWorld();
    bool buildFixture();
    void destroyFixture();
    const Transform& bodyTransform() const;
    Placement currentPlacement() const;
    // Places the shape on its body: the placement and the scale it was made at.
    void place();
    // On its body's own object, moving and turning carry body and shape along:
    // the placement holds while the world scale does (and no squashed parent skews it).
    bool placementHolds() const;
    // After code moved this object: moves the own body and rebuilds the shape when it changed.
    void syncFromTransform();

    PhysicsWorld* world_ = nullptr;
    Rigidbody2D* body_ = nullptr; // compound owner, or null
    b2Body* ownBody_ = nullptr;   // static body of our own when body_ is null
    b2Fixture* fixture_ = nullptr;
    std::size_t worldSlot_ = 0;
    std::uint32_t id_;
    std::uint32_t syncedVersion_ = 0;
    Placement placement_{};
    Vec3 placedScale_{};
    bool attached_ = false;

    bool trigger_ = false;
    Vec2 offset_;
    float friction_ = 0.4f;
    float restitution_ = 0;
    float density_ = 1;
};

} // namespace eng
