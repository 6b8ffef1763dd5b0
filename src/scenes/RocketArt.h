#pragma once
// The rocket's drawing: hull, fins, window, legs and the landing-speed lamp.
#include "platform/core/GameObject.h"

namespace eng {
class Scene;
}

namespace eng {
class ShapeRenderer;
}

namespace game {
class Player;
}

namespace scenes {

struct RocketParts {
    eng::ShapeRenderer* legs = nullptr;      // two shapes a side, left first
    eng::ShapeRenderer* light = nullptr;     // one shape: the lamp
    eng::ShapeRenderer* lightGlow = nullptr; // one shape: its halo
};

RocketParts addRocketArt(eng::Scene& scene, eng::GameObject& root);
// The speed read-out that shows beside the rocket as it comes down near a platform.
void addSpeedReadout(eng::Scene& scene, eng::GameObject& root, game::Player& player);

} // namespace scenes
