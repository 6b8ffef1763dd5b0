#pragma once
// The ads part of the "Game" scene: the rewarded-ad controller, the reward
// dispatcher and its canvas of popups, the sponsor manager with the bonus
// button, the house ad view, and the sponsor ship template the platforms use.
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "scenes/GameSceneParts.h"

namespace scenes {

eng::Template sponsorShipTemplate();

} // namespace scenes
