#pragma once
namespace eng {
class Scene;
}

namespace scenes {
// The start screen: three panels (options, main, statistics) that the
// camera slides between, over the deep-space backdrop.
void buildMenuScene(eng::Scene& scene);
} // namespace scenes
