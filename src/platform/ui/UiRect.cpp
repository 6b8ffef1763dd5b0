/*
 * Keeps the rect's offset in the object's local position, leaving z untouched. Stretching with
 * inset 10 in a parent 200 wide gives a width of 180.
 */
#include "platform/ui/UiRect.h"

#include "platform/core/GameObject.h"

namespace eng {

void UiRect::stretch(float inset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    size = {-2 * inset, -2 * inset};
    setAnchoredPosition({0, 0});
}

Vec2 UiRect::anchoredPosition() const { return transform().localPosition().xy(); }

void UiRect::setAnchoredPosition(Vec2 offset) {
    Vec3 p = transform().localPosition();
    transform().setLocalPosition({offset.x, offset.y, p.z});
}

} // namespace eng
