/*
 * Limits touches to the graphic's rect, edges included, and multiplies colours by a selectable's
 * state colour for as long as that selectable's component exists.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/Selectable.h"

namespace eng {

bool Graphic::hitTest(Vec2 p, Vec2 lo, Vec2 hi) const {
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
}

void Graphic::setTintSource(Component& owner, const Selectable& source) {
    tintOwner_ = &owner;
    tintSource_ = &source;
}

Color Graphic::tinted(Color c) const {
    if (!tintOwner_) return c;
    Color t = tintSource_->stateColor();
    return {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
}

} // namespace eng
