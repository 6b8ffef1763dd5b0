/*
 * Sequences the end of a run as a chain of screens. ActivateFirst shows the title and cause, then
 * starts two timers; the tap layer one of them raises leads through TapToContinue to
 * ActivateSecond, which picks a panel by the flag ActivateFirst stored. Each reference is tested
 * before use, so a scene without some widget skips that step and the chain goes on.
 */
#include "flow/GameOverUIManager.h"

#include "flow/GameManager.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rocket/Player.h"

namespace game {

void GameOverUIManager::awake() {
    if (score) score->text = "";
    if (eng::GameObject* gm = scene().find("GameManager")) manager = gm->getComponent<GameManager>();
}

// The best score loaded for this run, before the run's own points raise it.
void GameOverUIManager::start() {
    if (manager) bestAtStart_ = manager->highscore;
}

void GameOverUIManager::ActivateFirst(bool continueUsed) {
    // Kept because the panel is chosen later, when the player taps.
    isContinueUsed = continueUsed;
    ActivateGameOverText();
    showCause();
    startRoutine(hideTitleAfter(3));
    startRoutine(showTapLayerAfter(3));
}

eng::Routine GameOverUIManager::hideTitleAfter(double seconds) {
    co_await eng::WaitSeconds{seconds};
    DeactivateGameOverText();
}

eng::Routine GameOverUIManager::showTapLayerAfter(double seconds) {
    co_await eng::WaitSeconds{seconds};
    if (panel_tap_to_continue) panel_tap_to_continue->setActive(true);
}

eng::Routine GameOverUIManager::unlockResetAfter(double seconds) {
    co_await eng::WaitSeconds{seconds};
    if (button_continue_panel_reset) button_continue_panel_reset->interactable = true;
}

void GameOverUIManager::Deactivate() {
    if (panel_continue && panel_continue->activeSelf()) panel_continue->setActive(false);
    if (panel && panel->activeSelf()) panel->setActive(false);
}

void GameOverUIManager::ActivateSecond() {
    if (isContinueUsed)
        ShowGameOverPanel();
    else
        ShowContinuePanel();
}

void GameOverUIManager::DeactivateTapToContinue() {
    if (panel_tap_to_continue) panel_tap_to_continue->setActive(false);
}

void GameOverUIManager::showCause() {
    // With no rocket or no Player on it the text is emptied, so an earlier cause cannot linger.
    if (!cause) return;
    const Player* p = manager && manager->rocket ? manager->rocket->getComponent<Player>() : nullptr;
    cause->text = p ? deathCauseText(p->deathCause, p->testedSpeed, p->maxLandSpeed) : "";
}

void GameOverUIManager::ShowGameOverPanel() {
    if (score && manager) score->text = std::to_string(manager->score);
    if (manager) {
        if (best) best->text = "Best: " + std::to_string(manager->highscore);
        // A strict comparison with the best from the run's start: having started at 12, a score of
        // 12 keeps the badge hidden and 13 shows it.
        if (newBest) newBest->setActive(manager->score > bestAtStart_);
    }
    // Stamped in real time, which runs on when game time is stopped; TapOnFinalPanel measures from
    // here.
    finalPanelShownAt_ = eng::Time::realtimeSinceStartup();
    if (panel) panel->setActive(true);
}

void GameOverUIManager::TapToContinue() {
    // Taps before the layer is up do nothing, nor do further ones once it has gone, so one layer
    // opens one panel.
    if (!TapLayerShown()) return;
    ActivateSecond();
    DeactivateTapToContinue();
}

void GameOverUIManager::TapOnFinalPanel() {
    if (!manager || !panel || !panel->activeSelf()) return;
    // With the default 0.5, a panel shown at 10.0 s ignores a tap at 10.3 and restarts on one at
    // 10.5.
    if (eng::Time::realtimeSinceStartup() - finalPanelShownAt_ < finalPanelTapDelay) return;
    manager->ResetGame();
}

void GameOverUIManager::ShowContinuePanel() {
    // Locked until unlockResetAfter ends a second later, so the tap that opened this panel cannot
    // also press reset.
    if (button_continue_panel_reset) button_continue_panel_reset->interactable = false;
    startRoutine(unlockResetAfter(1));
    if (panel_continue) panel_continue->setActive(true);
}

void GameOverUIManager::CloseGameOverPanel() {
    if (panel) panel->setActive(false);
}

void GameOverUIManager::CloseContinuePanel() {
    if (panel_continue) panel_continue->setActive(false);
}

void GameOverUIManager::ActivateGameOverText() {
    if (title && manager && manager->GetTextLibrary()) title->text = manager->GetTextLibrary()->getGameOver();
    if (gameovertext) gameovertext->setActive(true);
}

void GameOverUIManager::DeactivateGameOverText() {
    if (gameovertext) gameovertext->setActive(false);
}

void GameOverUIManager::SetTitleText(const std::string& t) {
    if (title) title->text = t;
}

} // namespace game
