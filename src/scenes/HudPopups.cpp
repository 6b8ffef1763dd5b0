/*
 * Creates the popup canvas with its UImanager and supplies the template for floating messages.
 * addPopups dereferences the GameManager unchecked, so it has to be in the parts first.
 */
#include "scenes/HudPopups.h"

#include "flow/FloatingText.h"
#include "flow/GameManager.h"
#include "flow/UImanager.h"
#include "platform/core/Scene.h"
#include "scenes/Palette.h"
#include "scenes/UiKit.h"
#include "scenes/tuning/PowerUpTuning.h"

namespace scenes {

eng::Template floatingTextTemplate() {
    return {"FloatingText", [](eng::GameObject& root) {
                const auto& t = tuning::powerups.floatingText;
                eng::Scene& scene = root.scene();
                auto& rect = root.addComponent<eng::UiRect>();
                // The label below has the same 900 by 140 and so fills the root exactly; change
                // both together.
                rect.size = {900, 140};
                root.addComponent<game::FloatingText>().riseHeight = t.riseHeight;
                auto& label = ui::label(scene, root, "Floating Label", {{0.5f, 0.5f}, {}, {900, 140}}, "", t.fontSize,
                                        palette::accentWarm);
                label.shadowOffset = {0, -5};
            }};
}

void addPopups(eng::Scene& scene, GameSceneParts& parts) {
    // Above the HUD (its buttons and touch surface), below the game-over screens.
    eng::GameObject& canvas = ui::canvas(scene, "Popups", 5);
    auto& uiManager = canvas.addComponent<game::UImanager>();
    // The UImanager has to exist before the window, whose builder takes a reference to it, and the
    // finished window is then stored back on it.
    uiManager.tutorial_window = &addTutorialWindow(scene, canvas, *parts.gameManager, uiManager);
    parts.uiManager = &uiManager;
    parts.popupCanvas = &canvas;
    parts.gameManager->ui = &uiManager;
    parts.gameManager->floatingText = floatingTextTemplate();
}

} // namespace scenes
