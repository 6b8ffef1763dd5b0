/*
 * Turns a running timer into a position between two anchors, with direction_right choosing the end
 * a crossing starts from. The anchors are read again on each moving frame, so the path follows
 * them.
 */
#include "effects/UIMoverImage.h"

#include <algorithm>

namespace game {

void UIMoverImage::start() {
    direction_right = true;
    if (object_to_move && left_anchor) object_to_move->transform().setPosition(left_anchor->transform().position());
}

void UIMoverImage::update(float dt) {
    timer += dt;
    if (timer > duration) {
        timer = 0;
        direction_right = !direction_right;
        return;
    }
    // A timer of 0.5 with a duration of 2 gives 0.25, a quarter of the way.
    interpolation = duration > 0 ? timer / duration : 1;
    if (!object_to_move || !left_anchor || !right_anchor) return;
    const eng::Vec3 left = left_anchor->transform().position();
    const eng::Vec3 right = right_anchor->transform().position();
    const float t = std::clamp(interpolation, 0.f, 1.f);
    const eng::Vec3 from = direction_right ? left : right;
    const eng::Vec3 to = direction_right ? right : left;
    object_to_move->transform().setPosition(from + (to - from) * t);
}

} // namespace game
