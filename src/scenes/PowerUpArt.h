#pragma once
// The shop's and the power-ups' procedural art: product icons (design box
// -0.5..0.5), the shop button's cart, the panels drawn as sprites (the shop
// tints its sub-panels white, so their colours live in the art), and the
// world pictures of the shield and the repeller field.
#include <vector>

#include "platform/render/Shape.h"
#include "platform/render/Sprite.h"

namespace scenes::art {

eng::SpritePtr fuelProductIcon();
eng::SpritePtr repellerIcon();
eng::SpritePtr shieldIcon();
eng::SpritePtr laserIcon();
eng::SpritePtr cartIcon();
eng::SpritePtr priceCubeIcon();
// A rounded rectangle of `size` (canvas units) with its colour in the art.
eng::SpritePtr roundedPanel(eng::Vec2 size, float radius, eng::Color fill, eng::Color edge);

// World units, centred on the rocket's middle.
std::vector<eng::Shape> shieldBubble(float radius);
std::vector<eng::Shape> repellerField(float radius);
// A ring of radius 1 that the field sends outward again and again.
std::vector<eng::Shape> repellerPulse();

} // namespace scenes::art
