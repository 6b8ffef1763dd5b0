#pragma once
// The game-over title, the tap-to-continue layer, the continue panel and
// the final panel, on a canvas above the HUD, driven by GameOverUIManager.
#include "scenes/GameSceneParts.h"

namespace scenes {

void addGameOverScreens(eng::Scene& scene, GameSceneParts& parts);

} // namespace scenes
