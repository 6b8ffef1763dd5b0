#pragma once
// A push button: onClick runs when a touch pressed on it is released over it
// while it is interactable. Its look is its target graphic (by default the
// Image or other Graphic on the same object), tinted by state: pressed
// darker, disabled greyed and faded. Labels and icons are child objects;
// with `tintChildren` the graphics below it at awake take the tint too, so
// a disabled button's label fades with it.
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace eng {

class Button : public Component, public Selectable {
public:
    UiEvent<> onClick;
    Ref<Graphic> targetGraphic; // null at awake: the first Graphic on this object
    bool tintChildren = true;

    Component& selectableComponent() override { return *this; }
    void awake() override;

protected:
    void handleClick(const PointerEvent&) override { onClick.invoke(); }
};

} // namespace eng
