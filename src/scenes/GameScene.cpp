/*
 * Assembles the scene of one run by calling a builder per subsystem in a fixed order. The game
 * manager and the rocket come first, and their pointers go into a GameSceneParts record that the
 * later builders read and add to. Most of the wiring between subsystems passes through that
 * record, so moving a call can leave a later builder with a null pointer.
 */
#include "scenes/GameScene.h"

#include "flow/GameManager.h"
#include "flow/RunShortcuts.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/ShapeRenderer.h"
#include "rocket/CustomDragRotate.h"
#include "rocket/Player.h"
#include "scenes/AdsScene.h"
#include "scenes/DeveloperOverlay.h"
#include "scenes/FramePacer.h"
#include "scenes/GameOverScreens.h"
#include "scenes/GameSceneParts.h"
#include "scenes/HazardScene.h"
#include "scenes/Hud.h"
#include "scenes/HudPopups.h"
#include "scenes/Palette.h"
#include "scenes/PersistentServices.h"
#include "scenes/PowerUpScene.h"
#include "scenes/RocketTemplate.h"
#include "scenes/ShopScene.h"
#include "scenes/SpaceBackdrop.h"
#include "scenes/WorldScene.h"
#include "scenes/tuning/FlowTuning.h"
#include "scenes/tuning/RocketTuning.h"

namespace scenes {
namespace {

void addCamera(eng::Scene& scene) {
    eng::GameObject& cam = scene.createObject("Main Camera");
    cam.setTag("MainCamera");
    auto& camera = cam.addComponent<eng::Camera>();
    camera.orthographicSize = tuning::rocket.cameraSize;
    camera.backgroundColor = palette::spaceDeep;
}

// Fills in the first two entries of parts. It has to run before anything that wires itself to the
// manager: buildGameScene and addGameOverScreens use parts.gameManager without a null check.
void addGameManager(eng::Scene& scene, GameSceneParts& parts) {
    eng::GameObject& gmObj = scene.createObject("GameManager");
    auto& gm = gmObj.addComponent<game::GameManager>();
    const auto& t = tuning::flow;
    gm.chanceForShop = t.chanceForShop;
    gm.chanceForSponsor = t.chanceForSponsor;
    gm.continueClearance = t.continueClearance;
    // The same recipe builds the first rocket in buildGameScene, so a rocket made from this prefab
    // has the same components.
    gm.rocketPrefab = rocketTemplate();
    gmObj.addComponent<game::RunShortcuts>().manager = &gm;
    parts.gameManagerObject = &gmObj;
    parts.gameManager = &gm;
}

} // namespace

void buildGameScene(eng::Scene& scene) {
    addPersistentServices(scene);
    addCamera(scene);

    // Lives on the stack until this function returns. A builder may keep the pointers it holds,
    // but not a reference to parts itself, for instance in a callback.
    GameSceneParts parts;
    addGameManager(scene, parts);

    eng::GameObject& spawn = scene.createObject("Rocket Spawn");
    spawn.transform().setPosition({0, kRocketFootHeight, 0}); // standing on the launch pad's deck at y = 0
    addSpaceBackdrop(scene, spawn.transform().position());
    parts.gameManager->spawn = &spawn;

    // The first rocket is placed here, at the spawn object's position, and not by the manager.
    eng::GameObject& rocket = scene.instantiate(rocketTemplate(), spawn.transform().position(), 0);
    // Set before addHazards, which centres the asteroid area on this rocket and leaves the area
    // unplaced when the pointer is null.
    parts.rocket = &rocket;
    parts.player = rocket.getComponent<game::Player>();
    parts.gameManager->customDragRotate = rocket.getComponent<game::CustomDragRotate>();
    addRocketEffects(scene);

    addHud(scene, parts);
    addPopups(scene, parts);
    addAds(scene, parts);     // the bonus button, the ad popups and the house ad
    addHazards(scene, parts); // before the world: the first platform spawn sets the asteroid load
    addWorld(scene, parts);   // the launch pad at the spawn point and the platform chain
    addPowerUps(scene, parts);
    addShop(scene, parts);
    addGameOverScreens(scene, parts);
    addDeveloperOverlay(scene);
    addFramePacer(scene);
}

} // namespace scenes
