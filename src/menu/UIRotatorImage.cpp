/*
 * Turns elapsed time into an angle, changing direction after each swing.
 */
#include "menu/UIRotatorImage.h"

#include <algorithm>

namespace game {

void UIRotatorImage::start() {
    clockwise = true;
    if (object_to_rotate) object_to_rotate->transform().setRotation(rotation);
}

void UIRotatorImage::update(float dt) {
    timer += dt;
    // A duration of zero would divide by zero, so t is then 1.
    const float t = duration > 0 ? std::clamp(timer / duration, 0.f, 1.f) : 1.f;
    // At rotation 30 and t 0.25 this gives 15 clockwise, otherwise -15.
    const float angle = clockwise ? rotation - 2 * rotation * t : 2 * rotation * t - rotation;
    if (object_to_rotate) object_to_rotate->transform().setRotation(angle);
    if (timer > duration) {
        timer = 0;
        clockwise = !clockwise;
    }
}

} // namespace game
