#pragma once
// The ads part of the "Game" scene: the rewarded-ad controller, the reward
// dispatcher and its canvas of popups, the sponsor manager with the bonus
// button, the house ad view, and the sponsor ship template the platforms use.
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "scenes/GameSceneParts.h"
#include "scenes/UiKit.h"

namespace eng {
class Button;
}

namespace scenes {

// Needs parts.gameManager and parts.uiManager; sets the UImanager's bonus
// button and ad popups. Before the game-over screens, whose continue waits
// for the ad.
void addAds(eng::Scene& scene, GameSceneParts& parts);

eng::Template sponsorShipTemplate();

// Keeps `button` disabled until the rewarded ad is ready, with a hint at
// `place` in `parent` saying why.
void addAdReadyHint(eng::Scene& scene, eng::Button& button, eng::GameObject& parent, const ui::Place& place);

} // namespace scenes
