/*
 * Carries one rewarded ad from service start-up to payout. start settles which instance stays,
 * then InitServices leads through InitializationComplete to SetupAd and LoadAd. ShowAd begins a
 * showing, UserRewarded marks it as earned, and AdClosed pays through AdsManager. startup_ and
 * lastLoadFailed_ record how start-up and the last load went, and IsUnavailable combines them with
 * the ad's state for the hint and the report.
 */
#include "ads/RewardedAdsManager.h"

#include <nlohmann/json.hpp>

#include "ads/AdsManager.h"
#include "ads/ImpressionLine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace game {

eng::Ref<eng::GameObject> RewardedAdsManager::instance;

void RewardedAdsManager::start() {
    // Not kept across loads: each Game scene brings its own, which takes over
    // once the previous one has gone with its scene.
    if (!instance) instance = &gameObject();
    // While another object holds instance, this one removes itself before touching the ad service,
    // so no second ad is created.
    if (instance.get() != &gameObject()) {
        scene().destroy(gameObject());
        return;
    }
    InitServices();
}

void RewardedAdsManager::onDestroy() {
    // The subscription's handler captures this directly and would be left dangling if it outlived
    // the component.
    if (impressionSubscription_) eng::AdService::shared().unsubscribeImpressions(impressionSubscription_);
    impressionSubscription_ = 0;
}

void RewardedAdsManager::InitServices() {
    eng::AdsInitOptions options;
    options.gameId = gameId;
    // Set before initialize, since a completion that ran inside the call would otherwise have its
    // Ready or Failed overwritten with Starting.
    startup_ = Startup::Starting;
    eng::Ref<RewardedAdsManager> self = this;
    eng::AdService::shared().initialize(options, [self](const std::optional<eng::AdsInitError>& failure) {
        if (!self) return;
        if (failure) {
            self->InitializationFailed(failure->message);
            return;
        }
        self->InitializationComplete();
    });
}

void RewardedAdsManager::InitializationComplete() {
    startup_ = Startup::Ready;
    // Must precede LoadAd, which returns without doing anything while ad is empty.
    SetupAd();
    LoadAd();
}

void RewardedAdsManager::InitializationFailed(const std::string& message) {
    startup_ = Startup::Failed;
    eng::Log::info("Initialization Failed: " + message);
}

void RewardedAdsManager::SetupAd() {
    ad = eng::AdService::shared().createRewardedAd(adUnitId);
    // The ad is owned here, so its events cannot outlive this component.
    ad->onClosed.add([this] { AdClosed(); });
    ad->onClicked.add([this] { AdClicked(); });
    ad->onLoaded.add([this] { AdLoaded(); });
    ad->onFailedToLoad.add([this](const eng::AdLoadError& e) { AdFailedLoad(e); });
    ad->onUserRewarded.add([this](const eng::AdReward& r) { UserRewarded(r); });
    if (!impressionSubscription_)
        impressionSubscription_ = eng::AdService::shared().subscribeImpressions(
            [this](const std::string& unit, const nlohmann::json* data) { ImpressionEvent(unit, data); });
}

void RewardedAdsManager::LoadAd() {
    if (!ad) return; // start-up still running or failed
    // A new attempt wipes the old failure, so IsUnavailable stops reporting it while the load
    // runs.
    lastLoadFailed_ = false;
    ad->load([](const std::optional<eng::AdLoadError>& failure) {
        // A failed load has been logged by its event; a refused one needs no line.
        (void)failure;
    });
}

void RewardedAdsManager::ShowAd() {
    if (!ad || ad->state() != eng::AdState::Loaded) return;
    eng::AdShowOptions options;
    options.autoReload = true;
    options.s2sUserId = "placeholder";
    options.customData = "placeholder";
    // Cleared for each showing, so a reward mark left from an earlier one cannot pay for this one.
    watchedToEnd_ = false;
    eng::Ref<RewardedAdsManager> self = this;
    ad->show(options, [self](const std::optional<eng::AdShowError>& failure) {
        if (!self) return;
        if (failure)
            self->AdFailedShow(*failure);
        else
            self->AdShown();
    });
}

void RewardedAdsManager::AdShown() { eng::Log::info("Ad shown!"); }

void RewardedAdsManager::AdFailedShow(const eng::AdShowError& error) {
    eng::Log::info(error.message);
    // Lets the scene react, as the player would otherwise see nothing happen.
    onShowFailed.invoke();
}

void RewardedAdsManager::AdLoaded() {
    lastLoadFailed_ = false;
    eng::Log::info("Ad loaded");
}

void RewardedAdsManager::AdFailedLoad(const eng::AdLoadError& error) {
    lastLoadFailed_ = true;
    eng::Log::info("Failed to load ad");
    eng::Log::info(error.message);
}

void RewardedAdsManager::AdClicked() { eng::Log::info("Ad has been clicked"); }

// Only marks the showing as earned; the payout waits for AdClosed, so the game does not resume
// underneath an open ad.
void RewardedAdsManager::UserRewarded(const eng::AdReward& reward) {
    watchedToEnd_ = true;
    eng::Log::info("Received reward: type:" + reward.type + "; amount:" + reward.amount);
}

void RewardedAdsManager::AdClosed() {
    eng::Log::info("Ad has closed");
    // An ad closed before its end (where the settings allow a skip) earns nothing.
    if (!watchedToEnd_) {
        eng::Log::info("Ad closed before its end: no reward");
        return;
    }
    // Cleared before the payout, so a repeated close event earns nothing. If no AdsManager is
    // found below, this reward is dropped and not counted.
    watchedToEnd_ = false;
    auto* ads = scene().findObjectOfType<AdsManager>();
    if (!ads) return;
    // Goes before RewardPlayer, which chooses the reward by this value.
    ads->SetSource(source);
    ++rewardsHandedOver_;
    ads->RewardPlayer();
}

void RewardedAdsManager::ImpressionEvent(const std::string&, const nlohmann::json* data) {
    eng::Log::info(impressionLine(data, " "));
}

// During start-up ad is empty, so the answer is false and the hint shows loading. After a failed
// load it is true while the state is Unloaded; once a reload moves the state on, it turns false
// even with lastLoadFailed_ still set.
bool RewardedAdsManager::IsUnavailable() const {
    if (startup_ == Startup::Failed) return true;
    return ad && lastLoadFailed_ && ad->state() == eng::AdState::Unloaded;
}

void RewardedAdsManager::writeReport(nlohmann::json& game) const {
    nlohmann::json service;
    const eng::AdService& s = eng::AdService::shared();
    service["started"] = s.initialized();
    service["failed"] = startup_ == Startup::Failed;
    // The "failure" key appears only when there is a text for it, so readers of the report must
    // allow for its absence.
    if (!s.startUpFailure().empty()) service["failure"] = s.startUpFailure();
    game["adService"] = std::move(service);
    nlohmann::json a;
    a["state"] = eng::adStateName(GetAdState());
    a["source"] = source == Info::Source::Continue ? "Continue" : "BonusCubes";
    a["unavailable"] = IsUnavailable();
    game["ad"] = std::move(a);
}

} // namespace game
