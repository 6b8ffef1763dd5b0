#pragma once
// Where text sits: in a widget's rect, or around a world text's origin.
#include "platform/math/Math.h"

namespace eng {

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The aligned point as fractions of a box, y up: (0,0) bottom left, (1,1) top right.
constexpr Vec2 alignFraction(TextAlign a) {
    int i = static_cast<int>(a);
    return {float(i % 3) * 0.5f, 1.f - float(i / 3) * 0.5f};
}

// The same point as a text pivot (y down), as RenderBackend::drawText takes it.
constexpr Vec2 alignPivot(TextAlign a) {
    Vec2 f = alignFraction(a);
    return {f.x, 1.f - f.y};
}

} // namespace eng
