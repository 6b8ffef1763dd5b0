#pragma once
// What a widget learns about a pointer (a finger, or the mouse as one).
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace eng {

class GameObject;

struct PointerEvent {
    int touchId = 0;
    Vec2 screenPosition;       // output pixels, origin top left, y down
    Vec2 screenDelta;          // movement since the previous frame, pixels
    Vec2 localPosition;        // in the receiving widget's local units (canvas units, y up)
    Vec2 rectMin, rectMax;     // the receiving widget's rect in the same units
    Ref<GameObject> hitObject; // the topmost interface object under the pointer now, if any
};

} // namespace eng
