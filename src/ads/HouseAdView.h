#pragma once
// Draws the ads of the local ad service: a full-screen house ad for Skyhop
// with a countdown; the close control appears when the countdown ends (at
// once where the ad may be skipped). The game holds still while it shows.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/services/AdService.h"

namespace eng {
class Text;
}

namespace game {

class HouseAdView : public eng::Component, public eng::AdPresenter {
public:
    // Editor-set.
    eng::Ref<eng::GameObject> view;        // the full-screen ad, inactive between ads
    eng::Ref<eng::Text> countdown;         // "Reward in 5" ... "Reward earned"
    eng::Ref<eng::GameObject> closeButton; // the close control

    void present(std::shared_ptr<eng::AdSession> session) override;
    // Scene controls.
    void Close();
    void Click();

    bool IsShowing() const { return session_ && session_->isOpen(); }
    double SecondsLeft() const { return left_; }

    void awake() override;
    void update(float dt) override;
    void onDestroy() override;

private:
    void refreshCountdown();

    std::shared_ptr<eng::AdSession> session_;
    double left_ = 0;
    float timeScaleBefore_ = 1;
};

} // namespace game
