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
    // What the first minute needs to read (editor-set, each may be none):
    eng::Ref<eng::Text> cause;         // under the title: why the run ended
    eng::Ref<eng::Text> best;          // the final panel's best score
    eng::Ref<eng::GameObject> newBest; // shown when the run beat the best score it started with
    float finalPanelTapDelay = 0.5f;   // seconds before a tap on the final panel starts a new run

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
    // A tap on the "Tap to continue" layer, while it is up: on to the next
    // panel (ActivateSecond), and the layer goes.
    void TapToContinue();
    bool TapLayerShown() const { return panel_tap_to_continue && panel_tap_to_continue->activeSelf(); }
    // A tap anywhere on the final panel: a new run, once the panel has been
    // up long enough that it was not the tap that opened it.
    void TapOnFinalPanel();
    int BestAtRunStart() const { return bestAtStart_; }

    void awake() override;
    void start() override;

private:
    eng::Routine hideTitleAfter(double seconds);
    eng::Routine showTapLayerAfter(double seconds);
    eng::Routine unlockResetAfter(double seconds);
    void showCause();

    int bestAtStart_ = 0;
    double finalPanelShownAt_ = 0; // real time
};

} // namespace game
