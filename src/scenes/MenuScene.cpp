#include "scenes/MenuScene.h"

#include "effects/StarField.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/ShapeRenderer.h"
#include "scenes/FramePacer.h"
#include "scenes/Palette.h"
#include "scenes/PersistentServices.h"
#include "scenes/RocketArt.h"
#include "scenes/UiKit.h"

namespace scenes {
namespace {
namespace p = palette;
}

void buildMenuScene(eng::Scene& scene) {
    addPersistentServices(scene);

    eng::GameObject& cam = scene.createObject("Main Camera");
    cam.setTag("MainCamera");
    auto& camera = cam.addComponent<eng::Camera>();
    camera.orthographicSize = 8.5f;
    camera.backgroundColor = p::spaceDeep;
    scene.createObject("Star Field").addComponent<game::StarField>();

    // A rocket on show above the title.
    eng::GameObject& showcase = scene.createObject("Menu Rocket");
    showcase.transform().setPosition({0, 2.2f, 0});
    showcase.transform().setLocalScale({2.2f, 2.2f, 1});
    addRocketArt(scene, showcase);

    eng::GameObject& canvas = ui::canvas(scene, "Menu Canvas", 0);
    canvas.setTag("UI");
    ui::label(scene, canvas, "Title", {{0.5f, 0.5f}, {0, -180}, {1000, 220}}, "SKYHOP", 180, p::textLight);
    ui::label(scene, canvas, "Subtitle", {{0.5f, 0.5f}, {0, -330}, {1000, 90}}, "Land gently. Hop farther.", 52,
              p::textMuted);
    // The play button starts a run, as the full menu's launch button will.
    ui::button(scene, canvas, "Play Button", {{0.5f, 0}, {0, 420}, {620, 170}}, "PLAY", p::accent,
               [] { eng::Engine::current().loadScene("Game"); });
    addFramePacer(scene);
}

} // namespace scenes
