#include "platform/physics/PhysicsEvents.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody2D.h"

namespace eng {
namespace {

bool live(const Ref<Collider>& c) { return c && c->isActiveAndEnabled() && c->hasShape(); }

// Calls `call` on every active component of `target`. Index loop and a weak
// handle: a callback may add components or tear the object down.
template <class Fn> void notifyObject(GameObject& target, const Ref<Collider>& a, const Ref<Collider>& b, Fn& call) {
    Ref<GameObject> keep(&target);
    for (size_t i = 0;; ++i) {
        GameObject* o = keep.get();
        if (!o || i >= o->components().size() || !live(a) || !live(b)) return;
        Component& c = *o->components()[i];
        if (c.isActiveAndEnabled()) call(c);
    }
}

// The objects that hear about a collider's events: its own and, when
// different, its body's object.
template <class Fn> void notifySide(Collider& own, const Ref<Collider>& a, const Ref<Collider>& b, Fn call) {
    Rigidbody2D* rb = own.attachedBody();
    Ref<GameObject> bodyObject(rb && &rb->gameObject() != &own.gameObject() ? &rb->gameObject() : nullptr);
    notifyObject(own.gameObject(), a, b, call);
    if (GameObject* o = bodyObject.get()) notifyObject(*o, a, b, call);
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
    notifySide(*e.a, e.a, e.b, [&](Component& c) { c.onContactBegin(forA); });
    if (!live(e.a) || !live(e.b)) return;
    notifySide(*e.b, e.a, e.b, [&](Component& c) { c.onContactBegin(forB); });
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
    Collider* a = e.a.get();
    Collider* b = e.b.get();
    notifySide(*a, e.a, e.b, [&](Component& c) { send(c, *b); });
    if (!live(e.a) || !live(e.b)) return;
    notifySide(*b, e.a, e.b, [&](Component& c) { send(c, *a); });
}

} // namespace eng
