#pragma once
// Box2D asserts on positions and angles that are not finite numbers (and a
// NaN velocity or force poisons the body for good). Every value the engine
// hands it passes through these: a bad one is logged as an error naming the
// object and replaced by a value that keeps the body where it was.
#include <box2d/b2_math.h>

#include "platform/math/Math.h"

namespace eng {

class GameObject;

// `position` when both parts are finite, else `fallback`.
b2Vec2 finitePosition(Vec2 position, b2Vec2 fallback, const GameObject& object);
// `radians` when finite, else `fallback`.
float finiteAngle(float radians, float fallback, const GameObject& object);
// True when the vector or number of a velocity, force or impulse is finite;
// a false one is logged (`what` names it) and the caller drops it.
bool finiteInput(Vec2 value, const char* what, const GameObject& object);
bool finiteInput(float value, const char* what, const GameObject& object);

} // namespace eng
