#pragma once
// An invisible surface that catches touches over its rect (the whole parent
// rect when its object has no UiRect) and reports them through the
// Selectable hooks: onPointerDown and onPointerUp for every touch,
// onPointerClick for a touch released over it. The game binds its tap and
// hold controls to it. Put it first among the canvas's children so the
// buttons drawn above it get their touches first. Touches that start on it
// are not interface touches (Touch::beganOverUI stays false), so the game's
// own touch handling still sees them, unless `marksTouchesOverUI`.
#include "platform/ui/Selectable.h"

namespace eng {

class TouchSurface : public Component, public Selectable {
public:
    bool marksTouchesOverUI = false;

    Component& selectableComponent() override { return *this; }
    bool countsAsInterface() const override { return marksTouchesOverUI; }
    void awake() override;
};

} // namespace eng
