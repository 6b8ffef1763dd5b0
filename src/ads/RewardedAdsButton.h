#pragma once
// Keeps a control disabled, with its hint shown, until the rewarded ad is
// ready; from then on the control stays enabled.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace eng {
class Button;
}

namespace game {

class RewardedAdsManager;

class RewardedAdsButton : public eng::Component {
public:
    eng::Ref<eng::Button> button;   // editor-set
    eng::Ref<eng::GameObject> text; // editor-set: shown while no ad is ready
    eng::Ref<RewardedAdsManager> rewarded;

    void SetLoaded();
    void SetUnloaded();

    void onEnable() override;
    void start() override;
    void update(float dt) override;
};

} // namespace game
