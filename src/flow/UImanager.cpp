/*
 * Runs the timed showing and hiding of the two platform buttons and switches the plain windows. A
 * delayed hide leaves its routine handle in a field; a show cancels through that handle, and the
 * routine zeroes it once the delay is over, so a nonzero handle means a hide is still waiting.
 */
#include "flow/UImanager.h"

#include <nlohmann/json.hpp>

#include "platform/core/Scene.h"
#include "platform/tween/Tween.h"
#include "powerups/ShopManager.h"

namespace game {
namespace {

constexpr float kHideDelay = 1;       // seconds a hidden button stays, so a landing wobble keeps it
constexpr float kScaleSeconds = 0.5f; // grow in, shrink away

bool shown(const eng::Ref<eng::GameObject>& o) { return o && o->activeSelf(); }

} // namespace

void UImanager::setShown(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

void UImanager::cancel(eng::RoutineHandle& pendingHide) {
    if (pendingHide) stopRoutine(pendingHide);
    // Zeroed so that a later cancel does not try to stop the same routine again.
    pendingHide = 0;
}

void UImanager::ShowBonusButton() {
    cancel(delayBonusHideCoroutine);
    if (!bonus_button) return;
    bonus_button->setActive(true);
    // Starts from nothing, so the tween has the full range to grow through.
    bonus_button->transform().setLocalScale({0, 0, 0});
    eng::Tween::scale(*bonus_button, {1, 1, 1}, kScaleSeconds);
}

void UImanager::HideBonusButton() { delayBonusHideCoroutine = startRoutine(delayBonusHide()); }

eng::Routine UImanager::delayBonusHide() {
    co_await eng::WaitSeconds{kHideDelay};
    // The wait is over, so from here a cancel no longer reaches this hide.
    delayBonusHideCoroutine = 0;
    shrinkBonusButton();
}

void UImanager::shrinkBonusButton() {
    if (bonus_button) {
        // Set to full size first, so the shrink looks the same even if the button was still
        // growing.
        bonus_button->transform().setLocalScale({1, 1, 1});
        eng::Tween::scale(*bonus_button, {0, 0, 0}, kScaleSeconds);
    }
    // Not recorded: once the button shrinks, only its deactivation lets the platform show it again.
    startRoutine(deactivateBonusLater());
}

eng::Routine UImanager::deactivateBonusLater() {
    // As long as the tween, so the button is switched off just as it reaches zero size.
    co_await eng::WaitSeconds{kScaleSeconds};
    if (bonus_button) bonus_button->setActive(false);
}

bool UImanager::IsBonusButtonActive() const { return shown(bonus_button); }

void UImanager::ShowShopButton() {
    cancel(delayShopButtonCoroutine);
    if (shop_manager) shop_manager->ShowButton();
}

void UImanager::HideShopButton() { delayShopButtonCoroutine = startRoutine(delayShopButtonHide()); }

eng::Routine UImanager::delayShopButtonHide() {
    co_await eng::WaitSeconds{kHideDelay};
    if (shop_manager) shop_manager->HideButton();
    delayShopButtonCoroutine = 0;
}

void UImanager::HidePlatformButtonsNow() {
    // Otherwise the waiting routine would call HideButton a second time when its delay ran out.
    cancel(delayShopButtonCoroutine);
    if (shop_manager) shop_manager->HideButton();
    if (!IsBonusButtonActive()) return;
    cancel(delayBonusHideCoroutine);
    shrinkBonusButton();
}

void UImanager::writeReport(nlohmann::json& game) const {
    // A window that is not set reports false, the same as a hidden one.
    game["popups"] = {{"tutorial", shown(tutorial_window)},
                      {"watchAd", shown(watch_AD_screen)},
                      {"successAd", shown(success_AD_screen)},
                      {"errorAd", shown(error_AD_screen)},
                      {"bonusButton", shown(bonus_button)}};
}

} // namespace game
