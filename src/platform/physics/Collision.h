#pragma once
// What a component learns when one of its colliders starts touching another
// (Component::onContactBegin). Seen from the receiving side: `collider` is
// the receiver's own collider, `otherCollider` the one it touched. On a
// compound body `gameObject` is the object that carries the touching collider
// (a child such as the landing feet), not the body's root.
//
// The pointers are valid during the callback only; keep a Ref to hold on.
#include "platform/math/Math.h"

namespace eng {

class Collider;
class GameObject;
class Rigidbody2D;

struct Collision {
    Collider* collider = nullptr;
    Collider* otherCollider = nullptr;
    GameObject* gameObject = nullptr;  // the object carrying `collider`
    GameObject* otherObject = nullptr; // the object carrying `otherCollider`
    Rigidbody2D* rigidbody = nullptr;  // body of `collider`; null for a body-less (static) collider
    Rigidbody2D* otherRigidbody = nullptr;
    Vec2 point;            // world units: the middle of the contact points
    Vec2 normal;           // unit vector from the other collider towards this one
    Vec2 relativeVelocity; // units/s: own velocity minus the other's at `point`, before the impact is resolved
};

} // namespace eng
