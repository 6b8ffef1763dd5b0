#pragma once
// The in-run interface: score, best score and cubes, the pause button and
// overlay, the fuel gauge with its five can icons, and the touch surface
// that the thrust control listens to.
#include "scenes/GameSceneParts.h"

namespace scenes {

void addHud(eng::Scene& scene, GameSceneParts& parts);

} // namespace scenes
