#pragma once
// Owns the run's one rewarded ad: starts the ad service, creates the ad for
// its ad unit, loads it, shows it on request and, when it closes, hands the
// reward to AdsManager with the reason it was watched. One per load of the
// Game scene; GameManager drives it (source, load, show).
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "flow/Info.h"
#include "platform/core/Component.h"
#include "platform/core/EventList.h"
#include "platform/core/GameObject.h"
#include "platform/services/AdService.h"

namespace game {

class RewardedAdsManager : public eng::Component {
public:
    std::shared_ptr<eng::RewardedAd> ad; // empty until start-up has completed
    // Both from the deployment settings; neither is built in nor logged.
    std::string adUnitId;
    std::string gameId;
    static eng::Ref<eng::GameObject> instance;
    Info::Source source = Info::Source::Continue;
    // Scene wiring: a show that failed (the error popup).
    eng::EventList<> onShowFailed;

    void InitServices();
    void SetupAd();
    void InitializationComplete();
    void LoadAd();
    void ShowAd();
    void SetSource(Info::Source value) { source = value; }
    eng::AdState GetAdState() const { return ad ? ad->state() : eng::AdState::Unloaded; }
    void InitializationFailed(const std::string& message);

    void AdLoaded();
    void AdFailedLoad(const eng::AdLoadError& error);
    void AdClicked();
    void AdClosed();
    void UserRewarded(const eng::AdReward& reward);
    void ImpressionEvent(const std::string& adUnit, const nlohmann::json* data);
    void AdShown();
    void AdFailedShow(const eng::AdShowError& error);

    // No ad can come without a new attempt: start-up failed, or the last load did.
    bool IsUnavailable() const;

    void start() override;
    void onDestroy() override;
    void writeReport(nlohmann::json& game) const override;

private:
    enum class Startup { NotStarted, Starting, Ready, Failed };
    Startup startup_ = Startup::NotStarted;
    bool lastLoadFailed_ = false;
    bool watchedToEnd_ = false; // the user-rewarded event of the current showing came
    int impressionSubscription_ = 0;
    int rewardsHandedOver_ = 0;
};

} // namespace game
