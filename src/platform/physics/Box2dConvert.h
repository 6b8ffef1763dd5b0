#pragma once
// Conversions between engine and Box2D values (internal to the physics module).
#include <box2d/b2_fixture.h>
#include <box2d/b2_math.h>

#include "platform/math/Math.h"

namespace eng {

class Collider;

inline b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 toVec2(const b2Vec2& v) { return {v.x, v.y}; }
inline Collider* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }

} // namespace eng
