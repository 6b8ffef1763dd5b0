#pragma once
// Events gathered during a physics step and delivered after it (internal to
// the physics module).
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace eng {

class Collider;

struct ContactEvent {
    Ref<Collider> a, b;
    Vec2 point;
    Vec2 normal;               // from a towards b
    Vec2 velocityA, velocityB; // at the point, before the solver ran
};

struct TriggerEvent {
    enum class Phase { Enter, Stay, Leave };
    Phase phase;
    Ref<Collider> a, b;
};

// Hands the event to both sides (each collider's object and, when different,
// its body's object). Stops as soon as either collider is no longer active.
void deliver(const ContactEvent& event);
void deliver(const TriggerEvent& event);

} // namespace eng
