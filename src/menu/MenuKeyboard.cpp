#include "menu/MenuKeyboard.h"

#include "menu/MenuCameraMovement.h"
#include "menu/MenuManager.h"
#include "platform/input/Input.h"

namespace game {

void MenuKeyboard::update(float) {
    MenuManager* manager = menu.get();
    if (!manager) return;
    if (eng::Input::keyPressed(eng::Key::Return) || eng::Input::keyPressed(eng::Key::Space)) {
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
