/*
 * Maps two scene names to their builder functions; the name from startSceneName has to be one of
 * them.
 */
#include "scenes/RegisterScenes.h"

#include "platform/core/Engine.h"
#include "scenes/GameScene.h"
#include "scenes/MenuScene.h"

namespace scenes {

void registerScenes(eng::Engine& engine) {
    engine.registerScene("Menu", buildMenuScene);
    engine.registerScene("Game", buildGameScene);
}

const char* startSceneName() { return "Menu"; }

} // namespace scenes
