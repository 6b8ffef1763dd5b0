#pragma once
// The layout of an interface object within its parent's rect. Anchors are
// fractions of the parent rect (0,0 bottom left .. 1,1 top right); the
// object's local position is the offset of its pivot from the anchor point.
// With anchorMin == anchorMax `size` is the rect's size; where they differ
// the rect spans that part of the parent, and `size` is added to the span
// (so a negative size insets it). Units are canvas units, y up.
#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace eng {

class UiRect final : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f}; // the point of the rect its position places, as fractions of its size
    Vec2 size{100, 100};

    void setAnchor(Vec2 anchor) { anchorMin = anchorMax = anchor; }
    // Fills the parent rect, `inset` canvas units in from every edge, centred.
    void stretch(float inset = 0);

    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 offset);

    // The rect's size inside a parent rect of `parentSize`.
    Vec2 sizeIn(Vec2 parentSize) const {
        return {(anchorMax.x - anchorMin.x) * parentSize.x + size.x,
                (anchorMax.y - anchorMin.y) * parentSize.y + size.y};
    }
};

} // namespace eng
