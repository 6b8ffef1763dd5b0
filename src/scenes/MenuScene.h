#pragma once
namespace eng {
class Scene;
}

namespace scenes {
// The start screen: the title and a play button.
void buildMenuScene(eng::Scene& scene);
} // namespace scenes
