/*
 * Mirrors the picture by the sign of its x scale, keeping the size.
 */
#include "menu/UIFlipImage.h"

#include <cmath>

namespace game {

void UIFlipImage::FlipImage() {
    if (eng::GameObject* picture = image.get()) {
        eng::Vec3 s = picture->transform().localScale();
        // Unflipped, both 2 and -2 become -2.
        s.x = isFlipped ? std::fabs(s.x) : -std::fabs(s.x);
        picture->transform().setLocalScale(s);
    }
    isFlipped = !isFlipped;
}

} // namespace game
