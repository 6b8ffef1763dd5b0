#pragma once
// Development aids drawn over a scene: the frames-per-second display,
// hidden unless the settings or F3 switch it on.
namespace eng {
class Scene;
}

namespace scenes {

void addDeveloperOverlay(eng::Scene& scene);

} // namespace scenes
