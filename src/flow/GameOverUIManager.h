#pragma once
// Drives the game-over screens: a random title for three seconds, then a
// tap-to-continue layer, then the continue panel or the final panel.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace eng {
class Animator;
class Button;
class Text;
} // namespace eng

namespace game {

class GameManager;

class GameOverUIManager : public eng::Component {
public:
    eng::Ref<eng::GameObject> panel;                   // editor-set
    eng::Ref<eng::GameObject> panel_continue;          // editor-set
    eng::Ref<eng::Button> button_continue_panel_reset; // editor-set
    eng::Ref<eng::GameObject> panel_tap_to_continue;   // editor-set
    eng::Ref<eng::GameObject> gameovertext;            // editor-set
    eng::Ref<eng::Animator> doorsLeft, doorsRight;     // editor-set
    eng::Ref<eng::Text> title;                         // editor-set
    eng::Ref<eng::Text> score;                         // editor-set
    eng::Ref<eng::Animator> buttonReset, buttonHome;   // editor-set
    bool isContinueUsed = false;
    eng::Ref<GameManager> manager;

    void ActivateFirst(bool continueUsed);
    void Deactivate();
    void ActivateSecond();
    void DeactivateTapToContinue();
    void ShowGameOverPanel();
    void ShowContinuePanel();
    void CloseGameOverPanel();
    void CloseContinuePanel();
    void ActivateGameOverText();
    void DeactivateGameOverText();
    void SetTitleText(const std::string& t);

    void awake() override;

private:
    eng::Routine hideTitleAfter(double seconds);
    eng::Routine showTapLayerAfter(double seconds);
    eng::Routine unlockResetAfter(double seconds);
};

} // namespace game
