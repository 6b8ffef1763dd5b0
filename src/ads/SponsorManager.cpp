/*
 * Animates the sponsor button in and out and removes the sponsor once its bonus is used.
 * FindCurrentPlatform has to run first: it remembers the platform and ship that
 * DeleteSponsorOnCurrentPlatform later works on, even if another platform is closest by then.
 */
#include "ads/SponsorManager.h"

#include "ads/SponsorShip.h"
#include "hazards/SelfDestruct.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tween.h"
#include "world/Platform.h"
#include "world/PlatformManager.h"

namespace game {
namespace {

constexpr float kPopSeconds = 0.5f;
constexpr float kHideDelaySeconds = 1.0f;

} // namespace

void SponsorManager::ShowBonusButton() {
    // Stops a hide still waiting out its delay, which would otherwise shrink the button just
    // shown.
    if (delayBonusHideCoroutine) stopRoutine(delayBonusHideCoroutine);
    delayBonusHideCoroutine = 0;
    if (!sponsor_button) return;
    sponsor_button->setActive(true);
    // Starts from zero so that the tween has something to grow from.
    sponsor_button->transform().setLocalScale({0, 0, 0});
    eng::Tween::scale(*sponsor_button, {1, 1, 1}, kPopSeconds);
}

// The button waits 1 s, shrinks for 0.5 s and goes inactive about 1.5 s after the call.
void SponsorManager::HideBonusButton() { delayBonusHideCoroutine = startRoutine(DelayBonusHidding(kHideDelaySeconds)); }

eng::Routine SponsorManager::DelayBonusHidding(float time) {
    co_await eng::WaitSeconds{time};
    if (sponsor_button) {
        sponsor_button->transform().setLocalScale({1, 1, 1});
        eng::Tween::scale(*sponsor_button, {0, 0, 0}, kPopSeconds);
    }
    // Waits as long as the tween runs, so the button is not switched off in mid-shrink.
    startRoutine(HideBonusButtonAfter(kPopSeconds));
}

eng::Routine SponsorManager::HideBonusButtonAfter(float time) {
    co_await eng::WaitSeconds{time};
    if (sponsor_button) sponsor_button->setActive(false);
}

void SponsorManager::FindCurrentPlatform() {
    auto* platforms = scene().findObjectOfType<PlatformManager>();
    current_platform = platforms ? platforms->FindClosestPlatform() : nullptr;
    current_sponsor_ship =
        current_platform ? current_platform->gameObject().getComponentInChildren<SponsorShip>() : nullptr;
}

void SponsorManager::DeleteSponsorOnCurrentPlatform() {
    if (!current_platform) {
        // Nothing was remembered (the bonus was not taken through the bonus button).
        eng::Log::warning("No bonus platform to remove the sponsor from");
        if (sponsor_button) sponsor_button->setActive(false);
        return;
    }
    // Cleared before the ship is checked, so the platform stops being a bonus one even without a
    // ship.
    current_platform->isBonus = false;
    if (sponsor_button) sponsor_button->setActive(false);
    if (!current_sponsor_ship) return;
    eng::GameObject& ship = current_sponsor_ship->gameObject();
    if (auto* sd = ship.getComponent<SelfDestruct>())
        sd->Destroy(0);
    else
        scene().destroy(ship);
}

} // namespace game
