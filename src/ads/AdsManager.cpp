/*
 * Pays out for the ad whose reason is held in `source`, so that has to be set before RewardPlayer
 * runs. Both of its branches grant, count and resume the run; the bonus-cubes branch also swaps
 * the watch popup for the success one and uses up the sponsor. Other scene objects are looked up
 * when needed, and a missing one just skips its step.
 */
#include "ads/AdsManager.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "ads/SponsorManager.h"
#include "audio/AudioManager.h"
#include "audio/SoundNames.h"
#include "flow/GameManager.h"
#include "flow/UImanager.h"
#include "platform/core/Scene.h"
#include "platform/core/SingleInstance.h"
#include "platform/ui/UiRect.h"

namespace game {

eng::Ref<eng::GameObject> AdsManager::instance;

void AdsManager::awake() { eng::claimSingleInstance(instance, gameObject()); }

GameManager* AdsManager::findGame() {
    // Searches whenever the reference tests empty, so a failed search is tried again on the next
    // call.
    if (!game)
        if (eng::GameObject* o = scene().find("GameManager")) game = o->getComponent<GameManager>();
    return game.get();
}

eng::GameObject* AdsManager::findCanvas() {
    if (!AdsCanvas) AdsCanvas = scene().find("AdsCanvas");
    return AdsCanvas.get();
}

void AdsManager::RewardPlayer() {
    GameManager* gm = findGame();
    if (source == Info::Source::BonusCubes) {
        GiveReward(Info::Source::BonusCubes);
        ScreenBonusCubesShowSuccess();
        DeleteSponsorButton();
        AudioManager::PlayIn(scene(), sound::RewardPowerUp);
        // Counted even when no GameManager was found, unlike timesBonusCubesWatched below.
        ++bonusCubesGranted_;
        if (gm) {
            gm->timesBonusCubesWatched += 1;
            gm->AnalyticsRewardedAdBonusCubes();
            gm->Resume();
        }
    } else if (source == Info::Source::Continue) {
        GiveReward(Info::Source::Continue);
        ++continuesGranted_;
        if (gm) gm->Resume();
    }
}

// Acts for Continue only; the effects of bonus cubes are in RewardPlayer itself.
void AdsManager::GiveReward(Info::Source reward) {
    GameManager* gm = findGame();
    if (reward == Info::Source::Continue && gm) gm->ContinueGame();
}

void AdsManager::ScreenBonusCubesShowSuccess() {
    if (auto* ui = scene().findObjectOfType<UImanager>()) {
        ui->HideWatchAdScreen();
        ui->ShowSuccessAdScreen();
    }
}

void AdsManager::EnablePopUpError() {
    if (auto* ui = scene().findObjectOfType<UImanager>()) ui->ShowErrorAdScreen();
}

void AdsManager::DisablePopUpError() {
    if (auto* ui = scene().findObjectOfType<UImanager>()) ui->HideErrorAdScreen();
}

void AdsManager::DeleteSponsorButton() {
    if (auto* sponsors = scene().findObjectOfType<SponsorManager>()) sponsors->DeleteSponsorOnCurrentPlatform();
}

void AdsManager::SetActiveScreen(Info::AdScreens screen, bool active) {
    const char* name = nullptr;
    switch (screen) {
    case Info::AdScreens::Success:
        name = "PopUpSuccess";
        break;
    case Info::AdScreens::Watch:
        name = "PopUpWatch";
        break;
    case Info::AdScreens::Error:
        name = "PopUpError";
        break;
    }
    eng::GameObject* canvas = findCanvas();
    // A screen outside the three cases leaves the name null and switches nothing.
    if (!name || !canvas) return;
    std::vector<eng::UiRect*> elements;
    canvas->getComponentsInChildren(elements, true);
    // No stop at the first match: objects sharing the name are switched together, provided they
    // carry a UiRect.
    for (eng::UiRect* e : elements)
        if (e->gameObject().name() == name) e->gameObject().setActive(active);
}

void AdsManager::writeReport(nlohmann::json& report) const {
    nlohmann::json rewards;
    rewards["continue"] = continuesGranted_;
    rewards["bonusCubes"] = bonusCubesGranted_;
    // Replaces an earlier "adRewards" entry; two continues and one bonus give
    // {"bonusCubes":1,"continue":2}.
    report["adRewards"] = std::move(rewards);
}

} // namespace game
