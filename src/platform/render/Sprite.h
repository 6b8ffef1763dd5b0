#pragma once
// A piece of procedural art drawn into a box: the shapes are laid out in a
// design box (min..max, any units) that an Image stretches onto its rect.
// Sprites are shared and immutable once built (std::shared_ptr<const Sprite>),
// so a flip-book or a skin swap just points an image at another one.
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Shape.h"

namespace eng {

struct Sprite {
    std::string name;
    std::vector<Shape> shapes;
    Vec2 min{-0.5f, -0.5f}, max{0.5f, 0.5f};

    // Maps the design box onto [rectMin, rectMax]; with preserveAspect the box
    // keeps its proportions and is centred in the rect.
    Affine2 fit(Vec2 rectMin, Vec2 rectMax, bool preserveAspect) const {
        Vec2 box = max - min, rect = rectMax - rectMin;
        if (box.x == 0 || box.y == 0) return Affine2::scaling({0, 0});
        Vec2 s{rect.x / box.x, rect.y / box.y};
        if (preserveAspect) s.x = s.y = (std::abs(s.x) < std::abs(s.y) ? s.x : s.y);
        Vec2 centreBox = (min + max) * 0.5f, centreRect = (rectMin + rectMax) * 0.5f;
        return Affine2::translation(centreRect) * Affine2::scaling(s) * Affine2::translation(-centreBox);
    }
};

using SpritePtr = std::shared_ptr<const Sprite>;

} // namespace eng
