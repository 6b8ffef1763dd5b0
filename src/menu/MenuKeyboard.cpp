#include "menu/MenuKeyboard.h"

#include "menu/MenuCameraMovement.h"
#include "menu/MenuManager.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"

namespace game {

void MenuKeyboard::update(float) {
    MenuManager* manager = menu.get();
    if (!manager) return;
    // On the release, so the key is not still held (firing the engine) as the run begins.
    const eng::Input& keys = eng::Engine::current().input();
    if (keys.released(eng::Key::Return) || keys.released(eng::Key::Space)) {
        manager->PlayButtonSound();
        manager->launchPlayScene();
        return;
    }
    if (!eng::Input::keyPressed(eng::Key::Escape)) return;
    MenuCameraMovement* slides = camera.get();
    if (slides && slides->stop() != MenuCameraMovement::Stop::Main) {
        manager->PlayButtonSound();
        slides->MoveToCenter();
    } else {
        manager->QuitGame();
    }
}

} // namespace game
