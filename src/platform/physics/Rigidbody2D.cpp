/*
 * Manages one Box2D body for a component, from creation to release. Settings such as damping and
 * type are stored in members and also passed to the body if there is one, so ensureBody can build
 * it later from the stored values. syncedVersion_ and the written pose record where transform and
 * body last agreed, which is how PhysicsWorld tells moves by code from moves by physics. Angles
 * are in degrees in the transform and the public methods, and in radians in Box2D.
 */
#include "platform/physics/Rigidbody2D.h"

#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Box2dConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/FiniteGuard.h"
#include "platform/physics/PhysicsWorld.h"

namespace eng {
namespace {
b2BodyType box2dType(BodyType t) {
    switch (t) {
    case BodyType::Kinematic:
        return b2_kinematicBody;
    case BodyType::Static:
        return b2_staticBody;
    default:
        return b2_dynamicBody;
    }
}
} // namespace

Rigidbody2D::~Rigidbody2D() { releaseBody(); }

b2Body* Rigidbody2D::ensureBody() {
    if (body_) return body_;
    world_ = &scene().system<PhysicsWorld>();
    Transform& t = transform();
    b2BodyDef def;
    def.type = box2dType(type_);
    // A new b2BodyDef has position (0, 0) and angle 0, so these are the fallbacks while there is
    // no earlier pose to keep.
    def.position = finitePosition(t.position().xy(), def.position, gameObject());
    def.angle = finiteAngle(t.rotation() * kDegToRad, def.angle, gameObject());
    def.linearVelocity = toB2(initialVelocity_);
    def.angularVelocity = initialAngularVelocity_ * kDegToRad;
    def.linearDamping = linearDamping_;
    def.angularDamping = angularDamping_;
    def.bullet = bullet_;
    def.gravityScale = gravityScale_;
    def.enabled = enabled() && gameObject().activeInHierarchy();
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world_->box2d().CreateBody(&def);
    // Taken from def, the pose Box2D really received, so the first writeBack changes nothing
    // unless the body has moved.
    writtenPosition_ = toVec2(def.position);
    writtenAngle_ = def.angle;
    if (!std::isfinite(t.position().x) || !std::isfinite(t.position().y) || !std::isfinite(t.rotation()))
        matchTransformToBody(t);
    syncedVersion_ = t.version();
    world_->add(*this);
    applyMass();
    return body_;
}

void Rigidbody2D::releaseBody() {
    if (!body_) return;
    // Box2D frees the fixtures with the body; the colliders look for a new home.
    RecycledVector<Collider*> orphans;
    // Swapped out so that the loop runs over a list that detaching or attaching colliders cannot
    // change.
    orphans.swap(colliders_);
    for (Collider* c : orphans)
        c->bodyGone();
    world_->box2d().DestroyBody(body_);
    // A second call now returns at the top, so onDestroy and the destructor can both release.
    body_ = nullptr;
    world_->remove(*this);
}

void Rigidbody2D::onEnable() {
    ensureBody();
    body_->SetEnabled(true);
    // A body kept from before may have missed moves, since pushCodeMoves skips disabled bodies.
    if (hasPendingMove()) pushTransform();
    // Active colliders below that had no nearer body (a body added after them) join this one.
    RecycledVector<Collider*> below;
    gameObject().getComponentsInChildren(below);
    // A collider whose nearest Rigidbody2D is a different one stays with that body.
    for (Collider* c : below)
        if (c->attached_ && c->body_ != this && c->gameObject().getComponentInParent<Rigidbody2D>() == this) {
            c->detach();
            c->attach();
        }
}

void Rigidbody2D::onDisable() {
    if (!body_) return;
    body_->SetEnabled(false);
    // Box2D drops the contacts of a disabled body, so without this TouchingPairs::finishStep would
    // find the pairs untouched and send a leave.
    for (Collider* c : colliders_)
        world_->forgetPairs(*c);
}

void Rigidbody2D::onDestroy() { releaseBody(); }

void Rigidbody2D::pushTransform() {
    Transform& t = transform();
    // One bad coordinate drops both: a transform at (NaN, 5) leaves the body at its current x and
    // y.
    const b2Vec2 position = finitePosition(t.position().xy(), body_->GetPosition(), gameObject());
    writtenAngle_ = finiteAngle(t.rotation() * kDegToRad, body_->GetAngle(), gameObject());
    writtenPosition_ = toVec2(position);
    body_->SetTransform(position, writtenAngle_);
    matchTransformToBody(t);
}

void Rigidbody2D::matchTransformToBody(Transform& t) {
    // A value the guard dropped leaves the object where its body is, so that
    // what is drawn and what collides agree.
    if (t.position().xy() != writtenPosition_ || t.rotation() * kDegToRad != writtenAngle_)
        t.setPositionAndRotation({writtenPosition_.x, writtenPosition_.y, t.position().z}, writtenAngle_ * kRadToDeg);
    // Read after the possible write above, so that this write does not count as a move by code.
    syncedVersion_ = t.version();
}

bool Rigidbody2D::hasPendingMove() const { return body_ && transform().version() != syncedVersion_; }

// Keeps the inertia in proportion to the mass that was set: if the fixtures give mass 4 and
// inertia 2 and mass_ is 1, the inertia becomes 2 * 1 / 4 = 0.5.
void Rigidbody2D::applyMass() {
    if (!body_ || type_ != BodyType::Dynamic) return;
    // Starts again from the fixtures, so that the scaling does not build on an earlier
    // SetMassData.
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    if (md.mass > 0) {
        md.I *= mass_ / md.mass;
    } else {
        // Without mass from fixtures there is no inertia to scale; at 0, Box2D does not let
        // torques turn the body.
        md.center.SetZero();
        md.I = 0;
    }
    md.mass = mass_ > 0 ? mass_ : 1;
    body_->SetMassData(&md);
}

void Rigidbody2D::setBodyType(BodyType type) {
    if (type == type_) return;
    type_ = type;
    if (!body_) return;
    body_->SetType(box2dType(type));
    // SetType recomputes the mass from the fixtures, which discards the mass that was set.
    applyMass();
    // Box2D drops the body's contacts on a type change and finds them again
    // only at the end of the next step; a same-place teleport makes it look at
    // the start of the step, so pairs that still touch carry on without a gap.
    body_->SetTransform(body_->GetPosition(), body_->GetAngle());
}

float Rigidbody2D::mass() const {
    // Box2D reports a mass of 0 for static and kinematic bodies, so for them the stored value is
    // returned.
    if (body_ && type_ == BodyType::Dynamic) return body_->GetMass();
    return mass_;
}

void Rigidbody2D::setMass(float kilograms) {
    mass_ = kilograms;
    applyMass();
}

void Rigidbody2D::setGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::setLinearDamping(float damping) {
    linearDamping_ = damping;
    if (body_) body_->SetLinearDamping(damping);
}

void Rigidbody2D::setAngularDamping(float damping) {
    angularDamping_ = damping;
    if (body_) body_->SetAngularDamping(damping);
}

void Rigidbody2D::setBullet(bool bullet) {
    bullet_ = bullet;
    if (body_) body_->SetBullet(bullet);
}

Vec2 Rigidbody2D::velocity() const { return body_ ? toVec2(body_->GetLinearVelocity()) : initialVelocity_; }

void Rigidbody2D::setVelocity(Vec2 velocity) {
    if (!finiteInput(velocity, "a velocity", gameObject())) return;
    if (body_)
        body_->SetLinearVelocity(toB2(velocity));
    else
        initialVelocity_ = velocity;
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRadToDeg : initialAngularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    if (!finiteInput(degreesPerSecond, "an angular velocity", gameObject())) return;
    if (body_)
        body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
    else
        initialAngularVelocity_ = degreesPerSecond;
}

// Without a body the force is dropped, not kept for later, unlike a velocity.
void Rigidbody2D::addForce(Vec2 force) {
    if (body_ && finiteInput(force, "a force", gameObject())) body_->ApplyForceToCenter(toB2(force), true);
}

void Rigidbody2D::addImpulse(Vec2 impulse) {
    if (body_ && finiteInput(impulse, "an impulse", gameObject()))
        body_->ApplyLinearImpulseToCenter(toB2(impulse), true);
}

void Rigidbody2D::addTorque(float torque) {
    if (body_ && finiteInput(torque, "a torque", gameObject())) body_->ApplyTorque(torque, true);
}

Vec2 Rigidbody2D::position() const {
    // Until the next step pushes the move, the body still has the old pose and the transform is
    // the newer one.
    if (!body_ || hasPendingMove()) return transform().position().xy();
    return toVec2(body_->GetPosition());
}

float Rigidbody2D::rotation() const {
    if (!body_ || hasPendingMove()) return transform().rotation();
    return body_->GetAngle() * kRadToDeg;
}

void Rigidbody2D::sleep() {
    if (body_) body_->SetAwake(false);
}

void Rigidbody2D::wakeUp() {
    if (body_) body_->SetAwake(true);
}

bool Rigidbody2D::isAwake() const { return body_ && body_->IsAwake(); }

} // namespace eng
