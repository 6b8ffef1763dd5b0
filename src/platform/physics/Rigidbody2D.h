#pragma once
// A physics body for its scene object and every collider on the object or its
// descendants that has no nearer body (a compound body). Units: metres = world
// units, kilograms, seconds; angles in degrees, counter-clockwise positive.
// Keep bodies between 0.1 and 10 units across; a body moves at most 2 units
// per physics step.
//
// The transform and the body stay in step: code that moves the transform
// (teleport, a drag that sets the rotation) is pushed into the body at the
// next physics step, keeping its velocity; after the step the body's pose is
// written back into the transform. The transform hierarchy wins: a body below
// another moving object is carried along by teleports.
//
// Settings may be changed at any time; they apply to the body at once. While
// the component is disabled or its object inactive the body is out of the
// simulation (no motion, no events) and keeps its velocity for when it returns.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

class b2Body;

namespace eng {

class Collider;
class PhysicsWorld;

enum class BodyType { Dynamic, Kinematic, Static };

class Rigidbody2D final : public Component {
public:
    Rigidbody2D() = default;
    ~Rigidbody2D() override;

    BodyType bodyType() const { return type_; }
    // Allowed at run time. Static stops the body; Kinematic keeps its velocity.
    void setBodyType(BodyType type);

    // Mass in kilograms; 1 unless set.
    float mass() const;
    void setMass(float kilograms);

    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    float linearDamping() const { return linearDamping_; } // 1/s
    void setLinearDamping(float damping);
    float angularDamping() const { return angularDamping_; } // 1/s
    void setAngularDamping(float damping);
    // Continuous collision against other moving bodies, for fast small bodies.
    bool bullet() const { return bullet_; }
    void setBullet(bool bullet);

    Vec2 velocity() const; // units per second
    void setVelocity(Vec2 velocity);
    // Degrees per second, signed: positive turns counter-clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);

    // Newtons, applied through the centre of mass during the next physics step
    // only (call it every step for a steady push). Dynamic bodies only; wakes the body.
    void addForce(Vec2 force);
    // Newton-seconds: changes the velocity at once. Dynamic bodies only.
    void addImpulse(Vec2 impulse);
    // Newton-metres, positive counter-clockwise, for the next physics step only.
    void addTorque(float torque);

    // World pose of the body; code moves not yet pushed into physics are included.
    Vec2 position() const;
    float rotation() const; // degrees

    // Sleeping stops the body (Box2D zeroes its velocity) until something wakes it.
    void sleep();
    void wakeUp();
    bool isAwake() const;

    void onEnable() final;
    void onDisable() final;
    void onDestroy() final;

private:
    friend class Collider;
    friend class PhysicsWorld;

    b2Body* ensureBody();
    void releaseBody();
    void applyMass();
    bool hasPendingMove() const;
    // Moves the body to where code put its transform (a non-finite value is dropped).
    void pushTransform();
    void matchTransformToBody(Transform& t);

    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    RecycledVector<Collider*> colliders_; // attached colliders (non-owning; they detach themselves)
    std::size_t worldSlot_ = 0;
    std::uint32_t syncedVersion_ = 0; // transform version the body last agreed with
    Vec2 writtenPosition_;            // pose physics last wrote into (or read from) the transform
    float writtenAngle_ = 0;          // radians

    BodyType type_ = BodyType::Dynamic;
    float mass_ = 1;
    float gravityScale_ = 1;
    float linearDamping_ = 0;
    float angularDamping_ = 0.05f;
    bool bullet_ = false;
    Vec2 initialVelocity_;             // used until the body exists
    float initialAngularVelocity_ = 0; // degrees per second
};

} // namespace eng
