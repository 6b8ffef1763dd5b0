/*
 * Picks one of two texts every frame; while no manager is found, the search repeats and the label
 * reads kUnavailable.
 */
#include "ads/AdStatusHint.h"

#include "ads/RewardedAdsManager.h"
#include "platform/core/Scene.h"
#include "platform/ui/Text.h"

namespace game {

void AdStatusHint::update(float) {
    if (!rewarded) rewarded = scene().findObjectOfType<RewardedAdsManager>();
    if (!label) return;
    label->text = rewarded && !rewarded->IsUnavailable() ? kLoading : kUnavailable;
}

} // namespace game
