#pragma once
// What the "Game" scene builder hands to the builders of each subsystem's
// part of the scene, and what they hand back, so the wiring between them
// (editor-set references) is made in one place.
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"

namespace game {
class GameManager;
class Player;
class PlatformManager;
class AsteroidManager;
class UImanager;
} // namespace game

namespace scenes {

struct GameSceneParts {
    // Made by the game scene before the subsystems are added.
    eng::GameObject* gameManagerObject = nullptr; // named "GameManager"
    game::GameManager* gameManager = nullptr;
    eng::GameObject* rocket = nullptr; // tagged "Player", named "Rocket"
    game::Player* player = nullptr;
    eng::GameObject* uiCanvas = nullptr;          // the HUD canvas, tagged "UI"
    eng::GameObject* floatingTextSpawn = nullptr; // tagged "Floating text spawn"

    // Set by the subsystem builders.
    game::PlatformManager* platformManager = nullptr;
    game::AsteroidManager* asteroidManager = nullptr;
    game::UImanager* uiManager = nullptr;   // popups, tutorial, bonus and shop buttons
    eng::GameObject* popupCanvas = nullptr; // above the HUD, below the game-over screens
};

} // namespace scenes
