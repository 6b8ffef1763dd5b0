#include "flow/RunShortcuts.h"

#include "flow/GameManager.h"
#include "flow/GameOverUIManager.h"
#include "flow/KeyPressesButton.h"
#include "platform/input/Input.h"
#include "platform/services/AdService.h"

namespace game {

void RunShortcuts::update(float) {
    GameManager* gm = manager.get();
    if (!gm) return;
    if (eng::AdService::shared().adShowing()) return; // the keys are the ad's until it closes
    using eng::Input;
    using eng::Key;
    const bool paused = gm->pauseScreen && gm->pauseScreen->activeSelf();
    GameOverUIManager* screens = gm->gameOverUIManager.get();
    const bool onFinalPanel = !paused && gm->isGameOver && screens && screens->panel && screens->panel->activeSelf();
    if (Input::keyPressed(Key::Escape)) {
        if (paused)
            gm->ResumeFromOverlay();
        else if (onFinalPanel)
            gm->GoToMenu();
        else
            gm->PauseGameSwitch();
        return;
    }
    // On the release, as a tap ends: the next panel must not take the same
    // press, and a new run must not start with Space held (firing the engine).
    // A key on the final panel waits out its first moment as a tap does.
    if (onFinalPanel && KeyPressesButton::takeConfirmKey()) screens->TapOnFinalPanel();
    if (!paused && screens && screens->TapLayerShown() && KeyPressesButton::takeConfirmKey()) screens->TapToContinue();
}

} // namespace game
