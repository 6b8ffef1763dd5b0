/*
 * Moves the button's object to one of two marker objects, by an eased tween or at once; with that
 * marker unset it stays put.
 */
#include "powerups/PowerUpButton.h"

#include "platform/tween/Tween.h"

namespace game {
namespace {

constexpr float kSlideSeconds = 1;

} // namespace

void PowerUpButton::Show() {
    if (show) eng::Tween::move(gameObject(), show->transform().position(), kSlideSeconds).ease(eng::Ease::ExpoOut);
}

void PowerUpButton::Hide() {
    if (hide) eng::Tween::move(gameObject(), hide->transform().position(), kSlideSeconds).ease(eng::Ease::ExpoOut);
}

void PowerUpButton::Snap(bool shown) {
    const eng::Ref<eng::GameObject>& to = shown ? show : hide;
    if (to) transform().setPosition(to->transform().position());
}

// Accepts null, so callers can pass an unset button reference and test only the result.
PowerUpButton* powerUpButtonOf(const eng::Component* button) {
    return button ? button->gameObject().getComponent<PowerUpButton>() : nullptr;
}

} // namespace game
