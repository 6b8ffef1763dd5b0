/*
 * Polls the keys each frame and invokes onClick directly, so the button's own state has to be
 * checked here first.
 */
#include "flow/KeyPressesButton.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"

namespace game {

void KeyPressesButton::update(float) {
    eng::Button* b = button.get();
    if (!b || !b->interactable || !b->gameObject().activeInHierarchy()) return;
    const eng::Input& keys = eng::Engine::current().input();
    // Releasing both keys in one frame still gives a single press.
    if (keys.released(eng::Key::Return) || keys.released(eng::Key::Space)) b->onClick.invoke();
}

} // namespace game
