#include "flow/KeyPressesButton.h"

#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"

namespace game {

void KeyPressesButton::update(float) {
    eng::Button* b = button.get();
    if (!b || !b->interactable || !b->gameObject().activeInHierarchy()) return;
    using eng::Input;
    if ((Input::keyReleased(eng::Key::Return) || Input::keyReleased(eng::Key::Space)) && reachable(*b) &&
        takeConfirmKey())
        b->onClick.invoke();
}

bool KeyPressesButton::takeConfirmKey() {
    eng::Input& keys = eng::Input::current();
    return keys.takeRelease(eng::Key::Return) || keys.takeRelease(eng::Key::Space);
}

bool KeyPressesButton::reachable(eng::Button& b) {
    const eng::Canvas* canvas = b.gameObject().getComponentInParent<eng::Canvas>();
    const std::optional<eng::Vec2> centre = canvas ? canvas->screenCentreOf(b.gameObject()) : std::nullopt;
    eng::UiSystem::Hit hit;
    return centre && scene().system<eng::UiSystem>().raycast(*centre, hit) && hit.widget == &b;
}

} // namespace game
