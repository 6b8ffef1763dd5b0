/*
 * Maps each stop to its editor-set object and tweens the camera there.
 */
#include "menu/MenuCameraMovement.h"

#include "platform/tween/Tween.h"

namespace game {

const char* MenuCameraMovement::stopName(Stop stop) {
    switch (stop) {
    case Stop::Left:
        return "left";
    case Stop::Right:
        return "right";
    case Stop::Main:
        break;
    }
    return "main";
}

void MenuCameraMovement::moveTo(Stop stop) {
    const eng::Ref<eng::GameObject>& target = stop == Stop::Left ? left : stop == Stop::Right ? right : main;
    // With no object for the stop, both the camera and the recorded stop remain as they were.
    if (!target) return;
    stop_ = stop;
    eng::Tween::move(gameObject(), target->transform().position(), duration);
}

} // namespace game
