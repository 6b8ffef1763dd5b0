#include "platform/physics/PhysicsEvents.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody2D.h"

namespace eng {
namespace {

bool live(const Ref<Collider>& c) { return c && c->isActiveAndEnabled() && c->hasShape(); }

bool anyListens(const GameObject& o, unsigned hook) {
    if (!o.mayHaveHook(hook)) return false;
    for (const auto& c : o.components())
        if (c->hasHook(hook)) return true;
    return false;
}

// Calls `call` on every active component of `target` whose class has the
// hook; the colliders are live when it is called. Index loop and a weak
// handle: a callback may add components or tear the object down, so the
// checks are made again after each call. Returns whether it called any.
template <class Fn>
bool notifyObject(GameObject& target, unsigned hook, const Ref<Collider>& a, const Ref<Collider>& b, Fn& call) {
    if (!anyListens(target, hook)) return false;
    Ref<GameObject> keep(&target);
    bool called = false;
    for (size_t i = 0;; ++i) {
        GameObject* o = keep.get();
        if (!o || i >= o->components().size()) return called;
        Component& c = *o->components()[i];
        if (!c.hasHook(hook)) continue;
        if (called && (!live(a) || !live(b))) return called;
        if (c.isActiveAndEnabled()) {
            call(c);
            called = true;
        }
    }
}

// The objects that hear about a collider's events: its own and, when
// different, its body's object. The colliders are live when it is called.
// Returns whether it called any component.
template <class Fn>
bool notifySide(Collider& own, unsigned hook, const Ref<Collider>& a, const Ref<Collider>& b, Fn call) {
    Rigidbody2D* rb = own.attachedBody();
    GameObject* body = rb && &rb->gameObject() != &own.gameObject() ? &rb->gameObject() : nullptr;
    Ref<GameObject> bodyObject(body && anyListens(*body, hook) ? body : nullptr);
    bool called = notifyObject(own.gameObject(), hook, a, b, call);
    GameObject* o = bodyObject.get();
    if (!o || (called && (!live(a) || !live(b)))) return called;
    return notifyObject(*o, hook, a, b, call) || called;
}

Collision seenFrom(Collider& own, Collider& other, Vec2 point, Vec2 normal, Vec2 relativeVelocity) {
    Collision c;
    c.collider = &own;
    c.otherCollider = &other;
    c.gameObject = &own.gameObject();
    c.otherObject = &other.gameObject();
    c.rigidbody = own.attachedBody();
    c.otherRigidbody = other.attachedBody();
    c.point = point;
    c.normal = normal;
    c.relativeVelocity = relativeVelocity;
    return c;
}

} // namespace

void deliver(const ContactEvent& e) {
    if (!live(e.a) || !live(e.b)) return;
    Collision forA = seenFrom(*e.a, *e.b, e.point, -e.normal, e.velocityA - e.velocityB);
    Collision forB = seenFrom(*e.b, *e.a, e.point, e.normal, e.velocityB - e.velocityA);
    if (notifySide(*e.a, kHookContactBegin, e.a, e.b, [&](Component& c) { c.onContactBegin(forA); }) &&
        (!live(e.a) || !live(e.b)))
        return;
    notifySide(*e.b, kHookContactBegin, e.a, e.b, [&](Component& c) { c.onContactBegin(forB); });
}

void deliver(const TriggerEvent& e) {
    auto send = [&e](Component& c, Collider& other) {
        switch (e.phase) {
        case TriggerEvent::Phase::Enter:
            c.onTriggerEnter(other);
            break;
        case TriggerEvent::Phase::Stay:
            c.onTriggerStay(other);
            break;
        case TriggerEvent::Phase::Leave:
            c.onTriggerExit(other);
            break;
        }
    };
    if (!live(e.a) || !live(e.b)) return;
    unsigned hook = e.phase == TriggerEvent::Phase::Enter  ? kHookTriggerEnter
                    : e.phase == TriggerEvent::Phase::Stay ? kHookTriggerStay
                                                           : kHookTriggerExit;
    Collider* a = e.a.get();
    Collider* b = e.b.get();
    if (notifySide(*a, hook, e.a, e.b, [&](Component& c) { send(c, *b); }) && (!live(e.a) || !live(e.b))) return;
    notifySide(*b, hook, e.a, e.b, [&](Component& c) { send(c, *a); });
}

} // namespace eng
