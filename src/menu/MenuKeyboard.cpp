/*
 * Polls the keys once a frame and turns them into calls on the menu manager and the camera slider.
 * The panel in view is the stop of the last slide, so a key pressed during a slide already acts
 * for the panel being approached. Without a camera component the main panel is assumed and the
 * arrows do nothing.
 */
#include "menu/MenuKeyboard.h"

#include "menu/MenuCameraMovement.h"
#include "menu/MenuManager.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"

namespace game {

using Stop = MenuCameraMovement::Stop;

void MenuKeyboard::update(float) {
    MenuManager* manager = menu.get();
    if (!manager) return;
    MenuCameraMovement* slides = camera.get();
    const Stop panel = slides ? slides->stop() : Stop::Main;
    const eng::Input& keys = eng::Engine::current().input();
    // On the release, so the key is not still held (firing the engine) as the run begins.
    if (keys.released(eng::Key::Return) || keys.released(eng::Key::Space)) {
        if (panel == Stop::Main) {
            manager->PlayButtonSound();
            manager->launchPlayScene();
            return;
        }
        if (panel == Stop::Left) manager->OptionsFlipRocketControls();
    }
    if (slides && keys.pressed(eng::Key::Left)) slide(*manager, *slides, -1);
    if (slides && keys.pressed(eng::Key::Right)) slide(*manager, *slides, +1);
    if (!keys.pressed(eng::Key::Escape)) return;
    if (slides && panel != Stop::Main) {
        manager->PlayButtonSound();
        slides->MoveToCenter();
    } else {
        manager->QuitGame();
    }
}

void MenuKeyboard::slide(MenuManager& manager, MenuCameraMovement& slides, int towards) {
    // Read afresh for each arrow: Left and Right pressed in one frame on the main panel go to the
    // left stop and back to the main one.
    const Stop panel = slides.stop();
    if ((panel == Stop::Left && towards < 0) || (panel == Stop::Right && towards > 0)) return; // at the edge
    manager.PlayButtonSound();
    if (panel != Stop::Main)
        slides.MoveToCenter();
    else if (towards < 0)
        slides.MoveToLeft();
    else
        slides.MoveToRight();
}

} // namespace game
