#pragma once
namespace eng {
class Scene;
}

namespace scenes {
// One run: the rocket, its camera, the HUD, the game-over screens and the world.
void buildGameScene(eng::Scene& scene);
} // namespace scenes
