#pragma once
// The three panels of the start screen, side by side on the menu canvas:
// options on the left, the main panel with play and quit in the middle,
// statistics on the right. The camera slides between them.
namespace eng {
class GameObject;
class Scene;
} // namespace eng

namespace game {
class MenuManager;
class MenuCameraMovement;
class StatisticsBoard;
} // namespace game

namespace scenes {

struct MenuWiring {
    game::MenuManager* menu = nullptr;
    game::MenuCameraMovement* camera = nullptr;
    game::StatisticsBoard* statistics = nullptr;
};

void buildMainPanel(eng::Scene& scene, eng::GameObject& panel, const MenuWiring& wiring);
void buildOptionsPanel(eng::Scene& scene, eng::GameObject& panel, const MenuWiring& wiring);
void buildStatisticsPanel(eng::Scene& scene, eng::GameObject& panel, const MenuWiring& wiring);

} // namespace scenes
