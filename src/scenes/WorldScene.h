#pragma once
// The world's part of the "Game" scene: the launch pad at the spawn point,
// the "PlatformManager" with its platform group and every template it places
// (the platform base, its four look variants, the planet system), the cubes,
// the way-finder (screen label and arrow), the landing grade label, and the
// IndicatorManager on the GameManager's object.
#include "platform/core/Template.h"
#include "scenes/GameSceneParts.h"

namespace eng {
class Scene;
}

namespace scenes {

// Needs parts.gameManager (with its `spawn`), parts.rocket and parts.uiCanvas.
// Sets parts.platformManager and the GameManager's `platformManager`.
void addWorld(eng::Scene& scene, GameSceneParts& parts);

// Templates, for tests and benchmarks that build scenes of their own.
eng::Template platformBaseTemplate();
eng::Template platformVariantTemplate(int variant); // 0..3
eng::Template planetSystemTemplate();
eng::Template cubeTemplate();
eng::Template indicatorTemplate();
eng::Template indicatorArrowTemplate();

} // namespace scenes
