/*
 * Keeps a Box2D fixture in step with a component's settings and transform. Attaching picks a body,
 * either the nearest Rigidbody2D or a static one made here, registers with the world and builds
 * the fixture; detaching undoes that. Geometry changes replace the fixture, while trigger,
 * friction, restitution and density are written to the live one. After a move, the current
 * placement is compared with the stored one to avoid needless rebuilds.
 */
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Box2dConvert.h"
#include "platform/physics/FiniteGuard.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace eng {
namespace {
std::uint32_t g_nextColliderId = 1;

bool near(Vec2 a, Vec2 b) {
    // The tolerance grows with the larger coordinate of a: 0.0001 up to 1, 0.005 at 50.
    float tolerance = 1e-4f * std::max(1.f, std::max(std::fabs(a.x), std::fabs(a.y)));
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}
} // namespace

Collider::Collider() : id_(g_nextColliderId++) {}

Collider::~Collider() { detach(); }

void Collider::onEnable() { attach(); }
void Collider::onDisable() { detach(); }
void Collider::onDestroy() { detach(); }

const Transform& Collider::bodyTransform() const { return body_ ? body_->transform() : transform(); }

Collider::Placement Collider::currentPlacement() const {
    const Transform& bt = bodyTransform();
    Vec2 origin = bt.position().xy();
    float degrees = bt.rotation();
    auto toBody = [&](Vec2 p) { return (transform().transformPoint(p) - origin).rotated(-degrees); };
    // Three mapped points capture shift, turn, scale and skew together. For an unrotated body at
    // (5, 0) and a child at (7, 0) with scale 3, origin is (2, 0), unitX (3, 0) and unitY (0, 3).
    Vec2 o = toBody({0, 0});
    return {o, toBody({1, 0}) - o, toBody({0, 1}) - o};
}

void Collider::place() {
    placement_ = currentPlacement();
    placedScale_ = transform().lossyScale();
}

bool Collider::placementHolds() const {
    // A collider with its own static body gets false here, so that syncFromTransform goes on to
    // move that body.
    if (!body_ || &body_->gameObject() != &gameObject()) return false;
    if (const Transform* parent = transform().parent()) {
        Vec3 ps = parent->lossyScale();
        // Under a parent scaled 2 by 1, turning the object changes how the stretch falls on the
        // shape, so the placement has to be worked out again.
        if (ps.x != ps.y) return false;
    }
    return transform().lossyScale() == placedScale_;
}

void Collider::attach() {
    if (attached_) return;
    world_ = &scene().system<PhysicsWorld>();
    body_ = gameObject().getComponentInParent<Rigidbody2D>();
    if (body_) {
        // The body may not have run its own onEnable yet (added after this
        // collider, or its object's components come later): make it now.
        body_->ensureBody();
        body_->colliders_.push_back(this);
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        // The definition's default position serves as the fallback when the transform's is not
        // finite.
        def.position = finitePosition(transform().position().xy(), def.position, gameObject());
        def.angle = finiteAngle(transform().rotation() * kDegToRad, def.angle, gameObject());
        ownBody_ = world_->box2d().CreateBody(&def);
    }
    attached_ = true;
    world_->add(*this);
    syncedVersion_ = transform().version();
    place();
    buildFixture();
}

void Collider::detach() {
    // Disabling, destruction and the destructor all lead here, so a second call has to do nothing.
    if (!attached_) return;
    world_->forgetPairs(*this);
    // Has to come before body_ is cleared, since destroyFixture uses it to refresh the mass.
    destroyFixture();
    if (body_) {
        auto& list = body_->colliders_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        body_ = nullptr;
    }
    if (ownBody_) {
        world_->box2d().DestroyBody(ownBody_);
        ownBody_ = nullptr;
    }
    world_->remove(*this);
    attached_ = false;
}

// The body is going away, so unlike detach this makes no calls on it and only drops the pointers.
void Collider::bodyGone() {
    world_->forgetPairs(*this);
    fixture_ = nullptr; // freed with the body
    body_ = nullptr;
    world_->remove(*this);
    attached_ = false;
    if (!destroyed() && isActiveAndEnabled()) world_->rehomeLater(*this);
}

// Clears the state without calling into the world; a later detach then returns at once.
void Collider::forgetWorld() {
    world_ = nullptr;
    body_ = nullptr;
    ownBody_ = nullptr;
    fixture_ = nullptr;
    attached_ = false;
}

bool Collider::buildFixture() {
    ColliderShape local;
    // A failed build leaves fixture_ null but the collider attached, so a later valid size or
    // scale can still give it a shape.
    if (!localShape(local)) return false;
    const Transform& bt = bodyTransform();
    ColliderShape shape;
    if (!local.placed(transform(), bt.position().xy(), bt.rotation(), shape)) {
        Log::warning("Collider on \"" + std::string(gameObject().name()) +
                     "\" has no area at its scale; it has no shape");
        return false;
    }
    // Both shapes are declared out here because def.shape must point to a live one when
    // CreateFixture runs; Box2D clones it there.
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2FixtureDef def;
    if (shape.kind == ColliderShape::Kind::Circle) {
        circle.m_p = toB2(shape.center);
        circle.m_radius = shape.radius;
        def.shape = &circle;
    } else {
        b2Vec2 corners[b2_maxPolygonVertices];
        int n = static_cast<int>(std::min<std::size_t>(shape.points.size(), b2_maxPolygonVertices));
        for (int i = 0; i < n; ++i)
            corners[i] = toB2(shape.points[static_cast<std::size_t>(i)]);
        polygon.Set(corners, n);
        def.shape = &polygon;
    }
    def.friction = friction_;
    def.restitution = restitution_;
    def.density = density_;
    def.isSensor = trigger_;
    // colliderOf casts this value back to the Collider.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    b2Body* b = body_ ? body_->body_ : ownBody_;
    fixture_ = b->CreateFixture(&def);
    if (body_) body_->applyMass();
    return true;
}

void Collider::destroyFixture() {
    if (!fixture_) return;
    fixture_->GetBody()->DestroyFixture(fixture_);
    fixture_ = nullptr;
    if (body_) body_->applyMass();
}

void Collider::syncFromTransform() {
    // Stored before the early returns, so a pose rejected below also counts as handled.
    syncedVersion_ = transform().version();
    if (placementHolds()) return;
    if (gameObject().getComponentInParent<Rigidbody2D>() != body_) { // re-parented under another body
        // The new fixture is built from the stored settings, so friction, density and the rest
        // survive the change of body.
        detach();
        attach();
        return;
    }
    // A pose that is not finite keeps the shape where it was.
    if (!finiteInput(transform().position().xy(), "a position", gameObject()) ||
        !finiteInput(transform().rotation(), "a rotation", gameObject()))
        return;
    if (ownBody_) {
        Vec2 p = transform().position().xy();
        float angle = transform().rotation() * kDegToRad;
        // A pure scale change leaves the pose as it was, and then the body need not be moved.
        if (!near(p, toVec2(ownBody_->GetPosition())) || std::fabs(angle - ownBody_->GetAngle()) > 1e-6f)
            ownBody_->SetTransform(toB2(p), angle);
    }
    // With a static body the frame is this object's own transform, so a plain move gives an equal
    // placement and keeps the fixture.
    Placement now = currentPlacement();
    if (near(now.origin, placement_.origin) && near(now.unitX, placement_.unitX) && near(now.unitY, placement_.unitY))
        return;
    geometryChanged();
}

void Collider::geometryChanged() {
    // While detached, setters only store their value; attach builds the shape from it later.
    if (!attached_) return;
    place();
    destroyFixture();
    buildFixture();
}

bool Collider::overlapPoint(Vec2 world) const {
    if (!fixture_ || (body_ && !body_->isActiveAndEnabled())) return false;
    ColliderShape local, shape;
    // A frame at the world origin with no rotation yields the shape in world units, so the point
    // needs no conversion.
    if (!localShape(local) || !local.placed(transform(), {0, 0}, 0, shape)) return false;
    return shape.contains(world);
}

void Collider::setTrigger(bool trigger) {
    trigger_ = trigger;
    if (fixture_) fixture_->SetSensor(trigger);
}

void Collider::setOffset(Vec2 offset) {
    offset_ = offset;
    geometryChanged();
}

// Box2D mixes friction and restitution when a contact starts; refresh the running ones.
template <class Fn> static void forEachContactOf(b2Fixture* fixture, Fn fn) {
    // The list belongs to the body, so on a compound body it also holds contacts of sibling
    // colliders, which the test skips.
    for (b2ContactEdge* e = fixture->GetBody()->GetContactList(); e; e = e->next)
        if (e->contact->GetFixtureA() == fixture || e->contact->GetFixtureB() == fixture) fn(*e->contact);
}

void Collider::setFriction(float friction) {
    friction_ = friction;
    if (!fixture_) return;
    fixture_->SetFriction(friction);
    forEachContactOf(fixture_, [](b2Contact& c) { c.ResetFriction(); });
}

void Collider::setRestitution(float restitution) {
    restitution_ = restitution;
    if (!fixture_) return;
    fixture_->SetRestitution(restitution);
    forEachContactOf(fixture_, [](b2Contact& c) { c.ResetRestitution(); });
}

void Collider::setDensity(float density) {
    density_ = density;
    if (!fixture_) return;
    fixture_->SetDensity(density);
    // Box2D's SetDensity does not update the body's mass by itself.
    if (body_) body_->applyMass();
}

} // namespace eng
