#pragma once
// The interface that comes and goes over the run: the "Popups" canvas with
// its UImanager and the tutorial window, and the floating-message template.
// The advertisement popups and the bonus button are set on the UImanager by
// the ads' part of the scene.
#include "platform/core/Template.h"
#include "scenes/GameSceneParts.h"

namespace scenes {

// Needs parts.gameManager; sets parts.uiManager, parts.popupCanvas and the GameManager's `ui` and `floatingText`.
void addPopups(eng::Scene& scene, GameSceneParts& parts);

eng::Template floatingTextTemplate();

// The tutorial window under `parent`, inactive; its button closes it for good.
eng::GameObject& addTutorialWindow(eng::Scene& scene, eng::GameObject& parent, game::GameManager& gm,
                                   game::UImanager& ui);

} // namespace scenes
