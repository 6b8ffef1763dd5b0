/*
 * Assembles the start screen from a sliding camera, a rocket in the world and a canvas with three
 * panels on one strip. The camera moves between three stops, and the strip is given that camera to
 * follow, with the rocket's stand as its rider. MenuWiring collects the camera movement, the
 * MenuManager and the StatisticsBoard as they are made. The order matters: the panels come after
 * the managers, because their builders use all three pointers at once.
 */
#include "scenes/MenuScene.h"

#include <optional>

#include "effects/ObjectFloat.h"
#include "menu/MenuCameraMovement.h"
#include "menu/MenuKeyboard.h"
#include "menu/MenuManager.h"
#include "menu/PanelStrip.h"
#include "menu/StatisticsBoard.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiRect.h"
#include "scenes/DeveloperOverlay.h"
#include "scenes/FramePacer.h"
#include "scenes/MenuPanels.h"
#include "scenes/Palette.h"
#include "scenes/PersistentServices.h"
#include "scenes/RocketArt.h"
#include "scenes/SpaceBackdrop.h"
#include "scenes/UiKit.h"
#include "scenes/tuning/MenuTuning.h"

namespace scenes {
namespace {

const auto& t = tuning::menu;

// An empty object that only marks a place for the camera; nothing but its x differs between the
// stops.
eng::GameObject& cameraStop(eng::Scene& scene, const char* name, float x) {
    eng::GameObject& stop = scene.createObject(name);
    stop.transform().setPosition({x, 0, 0});
    return stop;
}

game::MenuCameraMovement& addCamera(eng::Scene& scene) {
    eng::GameObject& cam = scene.createObject("Main Camera");
    cam.setTag("MainCamera");
    auto& camera = cam.addComponent<eng::Camera>();
    camera.orthographicSize = t.cameraSize;
    camera.backgroundColor = palette::spaceDeep;
    auto& slides = cam.addComponent<game::MenuCameraMovement>();
    slides.main = &cameraStop(scene, "Camera Stop Main", 0);
    slides.left = &cameraStop(scene, "Camera Stop Left", -t.stopDistance);
    slides.right = &cameraStop(scene, "Camera Stop Right", t.stopDistance);
    slides.duration = t.slideDuration;
    return slides;
}

// The rocket on show above the title, bobbing gently, in the world.
// Its stand keeps it over the middle panel while the panels slide.
eng::GameObject& addShowcase(eng::Scene& scene) {
    eng::GameObject& stand = scene.createObject("Menu Rocket Stand");
    stand.transform().setPosition({0, t.showcaseY, 0});
    // The rocket is a child of the stand so that two movements can add up: the bobbing acts on
    // this object and the strip's ride on the stand. On a single object each would overwrite the
    // other's position.
    eng::GameObject& showcase = scene.createObject("Menu Rocket", &stand.transform());
    showcase.transform().setLocalScale({t.showcaseScale, t.showcaseScale, 1});
    addRocketArt(scene, showcase);
    auto& bob = showcase.addComponent<game::ObjectFloat>();
    bob.amplitude = t.bobAmplitude;
    bob.speed = t.bobSpeed;
    return stand;
}

// A panel filling one canvas width, `index` widths right of the middle.
eng::GameObject& panelAt(eng::Scene& scene, eng::GameObject& strip, const char* name, float index) {
    eng::GameObject& panel = scene.createObject(name, &strip.transform());
    auto& rect = panel.addComponent<eng::UiRect>();
    // Anchors are fractions of the strip, so index -1 spans -1 to 0, one full width to the left,
    // index 0 spans 0 to 1 and index 1 spans 1 to 2. With a size of zero the anchors alone set the
    // extent, whatever the canvas width.
    rect.anchorMin = {index, 0};
    rect.anchorMax = {index + 1, 1};
    rect.size = {0, 0};
    return panel;
}

} // namespace

void buildMenuScene(eng::Scene& scene) {
    addPersistentServices(scene);
    addSpaceBackdrop(scene, std::nullopt);

    // Opened after addPersistentServices has closed its own construction block, so the services
    // are complete before any menu object is made.
    scene.beginConstruction();
    MenuWiring wiring;
    wiring.camera = &addCamera(scene);
    eng::GameObject& showcase = addShowcase(scene);

    eng::GameObject& canvas = ui::canvas(scene, "Menu Canvas", 0);
    canvas.setTag("UI");
    eng::GameObject& strip = ui::fullScreen(scene, canvas, "Menu Panels");
    auto& follow = strip.addComponent<game::PanelStrip>();
    follow.camera = &wiring.camera->gameObject();
    follow.origin = 0;
    // Must equal the distance between the camera stops, which addCamera takes from the same value;
    // otherwise the panels would not line up with the stops.
    follow.span = t.stopDistance;
    follow.rider = &showcase;

    eng::GameObject& managers = scene.createObject("MenuManager");
    wiring.menu = &managers.addComponent<game::MenuManager>();
    // The main panel comes first here, unlike the order on screen, where options stand left of it.
    wiring.menu->panel_names = {"main", "options", "statistics"};
    wiring.statistics = &managers.addComponent<game::StatisticsBoard>();
    auto& keys = managers.addComponent<game::MenuKeyboard>();
    keys.menu = wiring.menu;
    keys.camera = wiring.camera;

    buildOptionsPanel(scene, panelAt(scene, strip, "Options Panel", -1), wiring);
    buildMainPanel(scene, panelAt(scene, strip, "Main Panel", 0), wiring);
    buildStatisticsPanel(scene, panelAt(scene, strip, "Statistics Panel", 1), wiring);

    addDeveloperOverlay(scene);
    addFramePacer(scene);
    // Closes the construction block only when all fields and links are set, so no component wakes
    // with a half-filled menu around it.
    scene.endConstruction();
}

} // namespace scenes
