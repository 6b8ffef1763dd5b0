#pragma once
namespace eng {
class Engine;
}

namespace scenes {
// Registers the "Menu" and "Game" scenes with the engine.
void registerScenes(eng::Engine& engine);
// The scene a launch starts in.
const char* startSceneName();
} // namespace scenes
