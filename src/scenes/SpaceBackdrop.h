#pragma once
// The deep-space backdrop of both scenes: a sky gradient and layers of
// stars. In the Game scene the layers follow the rocket (parallax) from the
// point where it starts; the menu's layers stay put while its camera slides.
#include <optional>

#include "platform/math/Math.h"

namespace eng {
class GameObject;
class Scene;
} // namespace eng

namespace scenes::tuning {
struct StarLayerTuning;
}

namespace scenes {

// `rocketStart`: where the rocket starts, for layers that follow it; none for fixed layers.
void addSpaceBackdrop(eng::Scene& scene, std::optional<eng::Vec3> rocketStart);
// One star layer, placed at `rocketStart` and following the rocket from there, or fixed at the origin.
eng::GameObject& addStarLayer(eng::Scene& scene, const tuning::StarLayerTuning& layer,
                              std::optional<eng::Vec3> rocketStart);

} // namespace scenes
