#pragma once
// The cube balance as the run and the start screen show it: a rounded badge
// with the cube picture and the count beside it.
#include "platform/math/Math.h"

namespace eng {
class GameObject;
class Scene;
class Text;
} // namespace eng

namespace scenes {

// The badge centred `fromTopRight` from the parent's top right corner
// (objects "Cube Badge", "Cube Icon" and "CubeCount"); returns the count.
eng::Text& addCubeBadge(eng::Scene& scene, eng::GameObject& parent, eng::Vec2 fromTopRight);

} // namespace scenes
