#pragma once
// A second rewarded-ad controller with the same duties as RewardedAdsManager
// and other details: it lives for the whole launch, starts the services with
// no options, picks its ad unit by the running platform, and grants the
// reward as soon as a show completes rather than when the ad closes. No
// component refers to it; it works where a scene carries it.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "flow/Info.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/services/AdService.h"

namespace game {

class RewardedAds : public eng::Component {
public:
    // Editor-set; from the deployment, never built in.
    std::string androidAdUnitId;
    std::string iosAdUnitId;
    std::shared_ptr<eng::RewardedAd> m_RewardedAd; // empty until created
    Info::Source source = Info::Source::Continue;
    static eng::Ref<eng::GameObject> instance;

    void ShowRewarded();
    void ShowRewardedWithOptions();
    void LoadAd();
    void SetSource(Info::Source value) { source = value; }
    eng::AdState GetAdState() const { return m_RewardedAd ? m_RewardedAd->state() : eng::AdState::Unloaded; }
    void InitializationComplete();
    void InitializationFailed(const eng::AdsInitError& error);

    void UserRewarded(const eng::AdReward& reward);
    void AdClosed();
    void AdLoaded();
    void AdFailedLoad(const eng::AdLoadError& error);
    void ImpressionEvent(const std::string& adUnit, const nlohmann::json* data);

    void start() override;
    void onDestroy() override;

private:
    // `grant`: hand the reward over once the show completes.
    void show(const eng::AdShowOptions& options, bool grant);

    int impressionSubscription_ = 0;
};

} // namespace game
