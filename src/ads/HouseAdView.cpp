#include "ads/HouseAdView.h"

#include <cmath>
#include <string>

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"

namespace game {

void HouseAdView::awake() {
    eng::AdService::shared().setPresenter(this);
    if (view) view->setActive(false);
}

void HouseAdView::onDestroy() {
    if (session_) session_->close(); // the scene goes: the ad goes with it
    session_.reset();
    if (eng::AdService::shared().presenter() == this) eng::AdService::shared().setPresenter(nullptr);
}

void HouseAdView::present(std::shared_ptr<eng::AdSession> session) {
    session_ = std::move(session);
    left_ = session_->seconds();
    // As a phone app pauses under a full-screen ad.
    timeScaleBefore_ = eng::Time::timeScale();
    eng::Time::setTimeScale(0);
    if (view) view->setActive(true);
    if (closeButton) closeButton->setActive(session_->skippable());
    refreshCountdown();
}

void HouseAdView::update(float) {
    if (!IsShowing()) return;
    // Esc (a phone's back button) closes the ad once its close control is there.
    if (eng::Input::keyPressed(eng::Key::Escape)) {
        Close();
        return;
    }
    if (session_->isCompleted()) return;
    // Real time: the game's clock stands still under the ad.
    left_ -= eng::Time::unscaledDeltaTime();
    if (left_ <= 0) {
        left_ = 0;
        session_->complete();
        if (closeButton) closeButton->setActive(true);
    }
    refreshCountdown();
}

void HouseAdView::refreshCountdown() {
    if (!countdown || !session_) return;
    if (session_->isCompleted())
        countdown->text = "Reward earned";
    else
        countdown->text = "Reward in " + std::to_string(static_cast<int>(std::ceil(left_)));
}

void HouseAdView::Close() {
    if (!IsShowing()) return;
    if (!session_->isCompleted() && !session_->skippable()) return; // the control is not there yet
    if (view) view->setActive(false);
    eng::Time::setTimeScale(timeScaleBefore_);
    auto ending = std::move(session_);
    ending->close();
}

void HouseAdView::Click() {
    if (IsShowing()) session_->click();
}

} // namespace game
