#include "platform/physics/PhysicsEvents.h"

#include <cstddef>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody2D.h"

namespace eng {
namespace {

// Whether a collider takes part in events now. Every event of a step asks
// this several times, so it is inlined.
[[gnu::always_inline]] inline bool usable(const Collider* c) { return c && c->isActiveAndEnabled() && c->hasShape(); }
[[gnu::always_inline]] inline bool live(const Ref<Collider>& c) { return usable(c.get()); }

constexpr std::size_t kNone = ~std::size_t(0);

// The first component at or after `from` whose class has the hook, or kNone.
std::size_t nextWithHook(const GameObject& o, unsigned hook, std::size_t from) {
    const auto& list = o.components();
    for (std::size_t i = from; i < list.size(); ++i)
        if (list[i]->hasHook(hook)) return i;
    return kNone;
}

bool anyListens(const GameObject& o, unsigned hook) { return o.mayHaveHook(hook) && nextWithHook(o, hook, 0) != kNone; }

// Calls `call` on every active component of `target` whose class has the
// hook; the colliders are live when it is called. A callback may add
// components or tear the object down, so after each call the object is found
// again through a handle, its list read again, and the colliders checked
// before the next call. Returns whether it called any.
template <class Fn>
bool notifyObject(GameObject& target, unsigned hook, const Ref<Collider>& a, const Ref<Collider>& b, Fn& call) {
    if (!target.mayHaveHook(hook)) return false;
    std::size_t i = nextWithHook(target, hook, 0);
    if (i == kNone) return false;
    Ref<GameObject> keep(&target);
    GameObject* o = &target;
    bool called = false;
    do {
        if (called && (!live(a) || !live(b))) return true;
        Component& c = *o->components()[i];
        if (c.isActiveAndEnabled()) {
            call(c);
            called = true;
            if (!(o = keep.get())) return true;
        }
        i = nextWithHook(*o, hook, i + 1);
    } while (i != kNone);
    return called;
}

// The objects that hear about a collider's events: its own and, when
// different, its body's object. The colliders are live when it is called.
// Returns whether it called any component.
template <class Fn>
bool notifySide(Collider& own, unsigned hook, const Ref<Collider>& a, const Ref<Collider>& b, Fn& call) {
    Rigidbody2D* rb = own.attachedBody();
    GameObject* body = rb && &rb->gameObject() != &own.gameObject() ? &rb->gameObject() : nullptr;
    // Most sides of most events have no listener at all: a rock in a zone.
    if (!own.gameObject().mayHaveHook(hook) && !(body && body->mayHaveHook(hook))) return false;
    Ref<GameObject> bodyObject(body && anyListens(*body, hook) ? body : nullptr);
    bool called = notifyObject(own.gameObject(), hook, a, b, call);
    GameObject* o = bodyObject.get();
    if (!o || (called && (!live(a) || !live(b)))) return called;
    return notifyObject(*o, hook, a, b, call) || called;
}

// Hands an event to a's side (`toA(component, b)`), then, while both
// colliders are still live, to b's side (`toB(component, a)`).
template <class ToA, class ToB>
void notifyBothSides(const Ref<Collider>& a, const Ref<Collider>& b, unsigned hook, ToA toA, ToB toB) {
    Collider* ca = a.get();
    Collider* cb = b.get();
    if (!usable(ca) || !usable(cb)) return;
    auto sendA = [&](Component& c) { toA(c, *cb); };
    auto sendB = [&](Component& c) { toB(c, *ca); };
    if (notifySide(*ca, hook, a, b, sendA) && (!live(a) || !live(b))) return;
    notifySide(*cb, hook, a, b, sendB);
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
    notifyBothSides(
        e.a, e.b, kHookContactBegin, [&](Component& c, Collider&) { c.onContactBegin(forA); },
        [&](Component& c, Collider&) { c.onContactBegin(forB); });
}

void deliver(const TriggerEvent& e) {
    auto enter = [](Component& c, Collider& other) { c.onTriggerEnter(other); };
    auto stay = [](Component& c, Collider& other) { c.onTriggerStay(other); };
    auto leave = [](Component& c, Collider& other) { c.onTriggerExit(other); };
    switch (e.phase) {
    case TriggerEvent::Phase::Enter:
        return notifyBothSides(e.a, e.b, kHookTriggerEnter, enter, enter);
    case TriggerEvent::Phase::Stay:
        return notifyBothSides(e.a, e.b, kHookTriggerStay, stay, stay);
    case TriggerEvent::Phase::Leave:
        return notifyBothSides(e.a, e.b, kHookTriggerExit, leave, leave);
    }
}

} // namespace eng
