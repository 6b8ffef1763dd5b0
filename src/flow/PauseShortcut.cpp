/*
 * Polls Escape once per update and passes it on to the manager unless the run is over.
 */
#include "flow/PauseShortcut.h"

#include "flow/GameManager.h"
#include "platform/input/Input.h"

namespace game {

void PauseShortcut::update(float) {
    if (!eng::Input::keyPressed(eng::Key::Escape) || !manager || manager->isGameOver) return;
    manager->PauseGameSwitch();
}

} // namespace game
