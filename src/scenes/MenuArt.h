#pragma once
// Pictures of the start screen's interface, drawn as shapes.
#include <vector>

#include "platform/render/Sprite.h"

namespace scenes::art {

// The rocket that swings in the steering option, nose up, without flame.
eng::SpritePtr steeringRocket();
// Its flame, frame by frame, for a flip-book.
std::vector<eng::SpritePtr> flameFrames();
// A curved arrow turning clockwise; mirrored it turns the other way.
eng::SpritePtr turnArrow();
// A fingertip on the screen.
eng::SpritePtr fingerMark();
// Small icons for the panel buttons.
eng::SpritePtr gearIcon();
eng::SpritePtr chartIcon();

} // namespace scenes::art
