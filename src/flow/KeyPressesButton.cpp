/*
 * On a release of Enter or Space, presses the first of two buttons that a tap could reach, and
 * takes the release so that no other taker acts on it.
 */
#include "flow/KeyPressesButton.h"

#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"

namespace game {

void KeyPressesButton::update(float) {
    using eng::Input;
    if (!Input::keyReleased(eng::Key::Return) && !Input::keyReleased(eng::Key::Space)) return;
    for (const eng::Ref<eng::Button>& candidate : {button, fallback}) {
        eng::Button* b = candidate.get();
        if (!b || !b->interactable || !b->gameObject().activeInHierarchy() || !reachable(*b)) continue;
        // If something else took the release first, nothing is pressed, and the fallback is not
        // tried either.
        if (takeConfirmKey()) b->onClick.invoke();
        return;
    }
}

bool KeyPressesButton::takeConfirmKey() {
    eng::Input& keys = eng::Input::current();
    return keys.takeRelease(eng::Key::Return) || keys.takeRelease(eng::Key::Space);
}

bool KeyPressesButton::reachable(eng::Button& b) {
    const eng::Canvas* canvas = b.gameObject().getComponentInParent<eng::Canvas>();
    const std::optional<eng::Vec2> centre = canvas ? canvas->screenCentreOf(b.gameObject()) : std::nullopt;
    eng::UiSystem::Hit hit;
    // The topmost hit must be this very button; without a canvas or a centre it counts as
    // unreachable.
    return centre && scene().system<eng::UiSystem>().raycast(*centre, hit) && hit.widget == &b;
}

} // namespace game
