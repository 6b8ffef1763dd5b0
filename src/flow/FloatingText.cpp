/*
 * Sets the label's text and starts its tweens in start, while the fadeOut routine waits for the
 * second half and then schedules the whole object's removal.
 */
#include "flow/FloatingText.h"

#include "platform/core/Scene.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"

namespace game {

void FloatingText::start() {
    firstDuration = 3;
    secondDuration = 6;
    text = gameObject().getComponentInChildren<eng::Text>();
    // Started before the label check, so an object without a label is still removed.
    startRoutine(fadeOut());
    if (!text) return;
    text->text = message;
    eng::GameObject& label = text->gameObject();
    label.transform().setLocalScale({0, 0, 0});
    eng::Vec3 top = transform().position() + eng::Vec3{0, riseHeight, 0};
    // The rise lasts 3 + 6 = 9 seconds, spanning both the growth and the fade.
    eng::Tween::move(label, top, firstDuration + secondDuration);
    eng::Tween::scale(label, {1, 1, 1}, firstDuration).ease(eng::Ease::ExpoOut);
}

eng::Routine FloatingText::fadeOut() {
    co_await eng::WaitSeconds{firstDuration};
    if (text) {
        eng::GameObject& label = text->gameObject();
        eng::Tween::scale(label, {0, 0, 0}, secondDuration);
        // The fade follows real time, so a message fades out under the pause screen too.
        eng::Tween::alpha(label, 0, secondDuration).useRealTime();
    }
    scene().destroy(gameObject(), secondDuration);
}

} // namespace game
