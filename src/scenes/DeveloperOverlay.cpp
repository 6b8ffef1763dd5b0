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
    // The bottom-left corner, left of the fuel gauge: the top corners carry
    // the best score, the cubes and the pause and bonus buttons.
    eng::Image& badge = ui::panel(scene, canvas, "FPS Display", {{0, 0}, {16, 120}, {128, 104}, {0, 0.5f}},
                                  p::spaceDeep.withAlpha(0.8f), 20);
    badge.raycastTarget = false;
    ui::label(scene, badge.gameObject(), "FPS Caption", {{0.5f, 1}, {0, -24}, {112, 34}}, "FPS", 26, p::textMuted);
    auto& value = ui::label(scene, badge.gameObject(), "FPS Value", {{0.5f, 0}, {0, 36}, {112, 52}}, "", 40, p::accent);
    value.shrinkToFit = true; // a paused game shows up to four digits
    value.gameObject().addComponent<game::show_FPS>();
    canvas.addComponent<game::FpsToggle>().display = &badge.gameObject();
    scene.endConstruction();
}

} // namespace scenes
