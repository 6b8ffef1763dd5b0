/*
 * Counts the touches over and pressed on a widget and picks its state colour from them. Counts
 * change before the hooks run, so a listener already sees the new state.
 */
#include "platform/ui/Selectable.h"

namespace eng {

// The first match wins: disabled outranks pressed, and pressed outranks highlighted.
Color Selectable::stateColor() const {
    if (!interactable) return colors.disabled;
    if (isPressed()) return colors.pressed;
    if (isHovered()) return colors.highlighted;
    return colors.normal;
}

void Selectable::pointerEnter(const PointerEvent& e) {
    ++hoverCount_;
    onPointerEnter.invoke(e);
}

void Selectable::pointerExit(const PointerEvent& e) {
    dropHover();
    onPointerExit.invoke(e);
}

void Selectable::pointerDown(const PointerEvent& e) {
    ++pressCount_;
    onPointerDown.invoke(e);
    handleDown(e);
}

void Selectable::pointerDrag(const PointerEvent& e) { handleDrag(e); }

void Selectable::pointerUp(const PointerEvent& e) {
    dropPress();
    onPointerUp.invoke(e);
}

void Selectable::pointerClick(const PointerEvent& e) {
    onPointerClick.invoke(e);
    handleClick(e);
}

} // namespace eng
