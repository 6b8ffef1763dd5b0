#include "ads/RewardedAdsButton.h"

#include "ads/RewardedAdsManager.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"

namespace game {

// The frame that shows the control draws it before any update, so it must
// show the ad's state from the start: no flash of the hint over a ready
// video, nor of a lit button over one still loading.
void RewardedAdsButton::onEnable() {
    if (!rewarded) rewarded = scene().findObjectOfType<RewardedAdsManager>();
    if (rewarded && rewarded->GetAdState() == eng::AdState::Loaded)
        SetLoaded();
    else
        SetUnloaded();
}

void RewardedAdsButton::start() {
    SetUnloaded();
    rewarded = scene().findObjectOfType<RewardedAdsManager>();
    // Does nothing if the manager has no ad yet; the manager loads one itself when start-up
    // completes.
    if (rewarded) rewarded->LoadAd();
}

void RewardedAdsButton::update(float) {
    if (!rewarded) return;
    // Testing interactable keeps SetLoaded from running again every frame.
    if (rewarded->GetAdState() == eng::AdState::Loaded && button && !button->interactable) SetLoaded();
}

void RewardedAdsButton::SetLoaded() {
    if (button) button->interactable = true;
    if (text) text->setActive(false);
}

void RewardedAdsButton::SetUnloaded() {
    if (button) button->interactable = false;
    if (text) text->setActive(true);
}

} // namespace game
