#pragma once
// The shop's part of the "Game" scene: the ShopManager, the shop button on
// the HUD with its two location markers, and the shop panel on the popups
// canvas with the four product sub-panels. Opening the shop holds the game
// still (time scale 0) until it is closed.
#include "scenes/GameSceneParts.h"

namespace scenes {

// Needs parts.uiCanvas, parts.popupCanvas, parts.uiManager and parts.platformManager.
void addShop(eng::Scene& scene, GameSceneParts& parts);

} // namespace scenes
