#pragma once
// The hazards' part of the "Game" scene: the "AsteroidManager" with its area
// (a trigger on a kinematic body that follows the rocket), the "AsteroidGroup"
// that parents every asteroid, the four asteroid sizes and their explosion.
#include "platform/core/Template.h"
#include "scenes/GameSceneParts.h"

namespace eng {
class Scene;
}

namespace scenes {

// Sets parts.asteroidManager and the GameManager's `asteroidManager`.
void addHazards(eng::Scene& scene, GameSceneParts& parts);

// Templates, for scenes and benchmarks that want asteroids of their own.
// `size` 0..3: big, medium, small, tiny.
eng::Template asteroidTemplate(int size);
eng::Template asteroidExplosionTemplate();

} // namespace scenes
