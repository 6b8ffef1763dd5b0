/*
 * Puts a small frame-rate badge in the top left corner, with a fixed caption and a value text that
 * show_FPS is attached to. FpsToggle holds the badge and can switch it on and off.
 */
#include "scenes/DeveloperOverlay.h"

#include "effects/FpsToggle.h"
#include "effects/show_FPS.h"
#include "platform/core/Scene.h"
#include "scenes/Palette.h"
#include "scenes/UiKit.h"

namespace scenes {

void addDeveloperOverlay(eng::Scene& scene) {
    namespace p = palette;
    scene.beginConstruction();
    eng::GameObject& canvas = ui::canvas(scene, "Developer Overlay", 100);
    eng::Image& badge = ui::panel(scene, canvas, "FPS Display", {{0, 1}, {24, -24}, {230, 76}, {0, 1}},
                                  p::spaceDeep.withAlpha(0.8f), 20);
    // The badge lies over the game's own interface and must not swallow taps.
    badge.raycastTarget = false;
    auto& caption = ui::label(scene, badge.gameObject(), "FPS Caption", {{0, 0.5f}, {22, 0}, {90, 60}, {0, 0.5f}},
                              "FPS", 34, p::textMuted);
    caption.alignment = eng::TextAlign::Left;
    auto& value = ui::label(scene, badge.gameObject(), "FPS Value", {{1, 0.5f}, {-22, 0}, {120, 60}, {1, 0.5f}}, "", 40,
                            p::accent);
    value.alignment = eng::TextAlign::Right;
    value.gameObject().addComponent<game::show_FPS>();
    // The toggle lives on the canvas, so it stays active while the badge is hidden.
    canvas.addComponent<game::FpsToggle>().display = &badge.gameObject();
    scene.endConstruction();
}

} // namespace scenes
