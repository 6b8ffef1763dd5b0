#include "scenes/AdsScene.h"

#include "ads/AdStatusHint.h"
#include "ads/AdsManager.h"
#include "ads/RewardedAdsButton.h"
#include "ads/RewardedAdsManager.h"
#include "ads/SponsorManager.h"
#include "flow/GameManager.h"
#include "flow/UImanager.h"
#include "flow/WindowTimeHold.h"
#include "platform/services/DeploymentSettings.h"
#include "scenes/AdsSceneArt.h"
#include "scenes/AdsSceneBuilders.h"
#include "scenes/Palette.h"

namespace scenes {
namespace {

namespace p = palette;

// At the top left, under the best score: clear of the shop button and of
// every card that opens in the middle of the screen.
eng::GameObject& addBonusButton(eng::Scene& scene, eng::GameObject& canvas, game::UImanager& ui,
                                game::SponsorManager& sponsors, game::RewardedAdsManager& rewarded,
                                game::GameManager& gm) {
    eng::Button& button = ui::button(scene, canvas, "Bonus Button", {{0, 1}, {125, -270}, {190, 190}}, "",
                                     p::buttonBlue, [&ui, &sponsors, &rewarded, &gm, &scene] {
                                         if (gm.isGameOver) return; // it shrinks away as the run ends
                                         sponsors.FindCurrentPlatform();
                                         if (!rewarded.IsUnavailable()) {
                                             ui.ShowWatchAdScreen();
                                             return;
                                         }
                                         gm.LoadRewardedAd(); // try again for the next press
                                         if (game::AdsManager* ads = liveAds(scene)) ads->EnablePopUpError();
                                     });
    ui::picture(scene, button.gameObject(), "Bonus Gift", {{0.5f, 0.5f}, {0, 18}, {110, 110}}, art::giftIcon());
    ui::label(scene, button.gameObject(), "Bonus Label", {{0.5f, 0.5f}, {0, -52}, {190, 50}}, "BONUS", 36,
              p::textLight);
    button.gameObject().setActive(false);
    return button.gameObject();
}

} // namespace

game::AdsManager* liveAds(eng::Scene& scene) {
    eng::GameObject* o = scene.find("AdManager");
    return o ? o->getComponent<game::AdsManager>() : nullptr;
}

void addAdReadyHint(eng::Scene& scene, eng::Button& button, eng::GameObject& parent, const ui::Place& place) {
    eng::Text& hint = ui::label(scene, parent, std::string(button.gameObject().name()) + " Hint", place,
                                game::AdStatusHint::kLoading, 38, p::textMuted);
    hint.gameObject().addComponent<game::AdStatusHint>().label = &hint;
    auto& ready = button.gameObject().addComponent<game::RewardedAdsButton>();
    ready.button = &button;
    ready.text = &hint.gameObject();
}

void addAds(eng::Scene& scene, GameSceneParts& parts) {
    game::GameManager& gm = *parts.gameManager;
    game::UImanager& ui = *parts.uiManager;

    scene.createObject("AdManager").addComponent<game::AdsManager>();

    auto& rewarded = scene.createObject("RewardedAdsManager").addComponent<game::RewardedAdsManager>();
    rewarded.adUnitId = eng::DeploymentSettings::shared().adUnitId;
    rewarded.gameId = eng::DeploymentSettings::shared().adsGameId;
    // A show that fails swaps the offer for the error popup.
    rewarded.onShowFailed.add([&ui, &scene] {
        ui.HideWatchAdScreen();
        if (game::AdsManager* ads = liveAds(scene)) ads->EnablePopUpError();
    });

    // Over the game-over screens too: the error popup may answer the continue's video.
    eng::GameObject& canvas = ui::canvas(scene, "AdsCanvas", 11);
    auto& sponsors = canvas.addComponent<game::SponsorManager>();
    // The bonus button belongs to the HUD, under the game-over screens.
    eng::GameObject& bonus = addBonusButton(scene, *parts.uiCanvas, ui, sponsors, rewarded, gm);
    sponsors.sponsor_button = &bonus;
    ui.bonus_button = &bonus;

    ui.watch_AD_screen = &addWatchPopup(scene, canvas, gm, ui);
    ui.success_AD_screen = &addSuccessPopup(scene, canvas, gm);
    ui.error_AD_screen = &addErrorPopup(scene, canvas, gm);
    // Nothing hits the resting rocket while the player reads an offer or an
    // error or picks up the bonus cubes. The hold is added once the popup is
    // closed, so building the scene holds nothing.
    for (eng::GameObject* popup : {ui.watch_AD_screen.get(), ui.success_AD_screen.get(), ui.error_AD_screen.get()}) {
        popup->setActive(false);
        popup->addComponent<game::WindowTimeHold>();
    }

    addHouseAd(scene);
}

} // namespace scenes
