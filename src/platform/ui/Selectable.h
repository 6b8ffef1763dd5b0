#pragma once
// What the interactive widgets (Button, Slider, TouchSurface) share: the
// interactable flag, state colours and the pointer hooks. Not a component
// itself: each widget is a component that is also a Selectable. The
// UiSystem calls the pointer* entry points; scene code adds to the hooks.
//
// A touch pressed on a widget gets pointerDown; its moves pointerDrag; its
// release pointerUp, then pointerClick if it ends over the same widget.
// pointerEnter and pointerExit follow touches moving onto and off it. A
// widget that is not interactable still blocks touches but gets none of
// down, drag, up or click.
#include "platform/core/Component.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/UiEvent.h"

namespace eng {

// Tints a widget's target graphic takes in each state (multiplied in).
struct ColorBlock {
    Color normal{1, 1, 1, 1};
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.8f, 1};
    Color disabled{0.62f, 0.62f, 0.66f, 0.55f};
};

class Selectable {
public:
    bool interactable = true;
    ColorBlock colors;

    UiEvent<const PointerEvent&> onPointerEnter, onPointerExit, onPointerDown, onPointerUp, onPointerClick;

    virtual ~Selectable() = default;
    virtual Component& selectableComponent() = 0;
    const Component& selectableComponent() const { return const_cast<Selectable*>(this)->selectableComponent(); }
    // False for widgets that catch touches without making them "interface"
    // touches (a pass-through touch surface under the game's controls).
    virtual bool countsAsInterface() const { return true; }

    bool isPressed() const { return pressCount_ > 0; }
    int touchesDown() const { return pressCount_; }
    bool isHovered() const { return hoverCount_ > 0; }
    Color stateColor() const;

    // Called by the UiSystem.
    void pointerEnter(const PointerEvent& e);
    void pointerExit(const PointerEvent& e);
    void pointerDown(const PointerEvent& e);
    void pointerDrag(const PointerEvent& e);
    void pointerUp(const PointerEvent& e);
    void pointerClick(const PointerEvent& e);
    // Forgets a touch without events (its widget went away while pressed).
    void dropPress() {
        if (pressCount_ > 0) --pressCount_;
    }
    void dropHover() {
        if (hoverCount_ > 0) --hoverCount_;
    }

protected:
    // For the widgets' own reactions, after the hooks of the same event.
    virtual void handleDown(const PointerEvent&) {}
    virtual void handleDrag(const PointerEvent&) {}
    virtual void handleClick(const PointerEvent&) {}

private:
    int pressCount_ = 0;
    int hoverCount_ = 0;
};

} // namespace eng
