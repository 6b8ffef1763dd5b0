#pragma once
// Interface art of the ads: the bonus button's gift, the reward cubes and
// their burst, the close cross, and the rocket, planet and platform of the
// house ad's card. Sprites in a unit design box centred on the origin.
#include "platform/render/Sprite.h"

namespace scenes::art {

eng::SpritePtr giftIcon();
eng::SpritePtr rewardCube();
eng::SpritePtr rewardBurst();
eng::SpritePtr closeCross();
eng::SpritePtr houseAdRocket();
eng::SpritePtr houseAdPlanet();
eng::SpritePtr houseAdPad();
eng::SpritePtr starDots();

} // namespace scenes::art
