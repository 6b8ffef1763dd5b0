/*
 * Runs a rewarded ad from service start-up to payout. start claims the single instance and
 * initializes the service; on success InitializationComplete picks the ad unit, creates the ad,
 * attaches its events and loads it. Both public show methods go through show, whose completion
 * hands the reward to AdsManager if grant is set. The ad's own events are just logged, so the
 * payout does not depend on them.
 */
#include "ads/RewardedAds.h"

#include <nlohmann/json.hpp>

#include "ads/AdsManager.h"
#include "ads/ImpressionLine.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SingleInstance.h"

namespace game {
namespace {

// The desktop builds are where the game is developed.
bool isDevelopmentDesktop(const std::string& platform) {
    return platform == "Linux" || platform == "Windows" || platform == "Mac OS X";
}

} // namespace

eng::Ref<eng::GameObject> RewardedAds::instance;

void RewardedAds::start() {
    if (!eng::claimSingleInstance(instance, gameObject())) return;
    eng::Log::info("Initializing...");
    // The completion may arrive after this component has gone, so it holds a Ref and tests it
    // before use instead of capturing this.
    eng::Ref<RewardedAds> self = this;
    eng::AdService::shared().initialize({}, [self](const std::optional<eng::AdsInitError>& failure) {
        if (!self) return;
        if (failure) {
            self->InitializationFailed(*failure);
            return;
        }
        eng::Log::info("Initialized!");
        self->InitializationComplete();
    });
}

void RewardedAds::onDestroy() {
    // The impression handler captures this directly, so it has to be removed before the component
    // goes. An id of 0 stands for no subscription.
    if (impressionSubscription_) eng::AdService::shared().unsubscribeImpressions(impressionSubscription_);
    impressionSubscription_ = 0;
}

void RewardedAds::InitializationFailed(const eng::AdsInitError& error) {
    const eng::AdsInitErrorKind kind = error.kind.value_or(eng::AdsInitErrorKind::Unknown);
    eng::Log::info(std::string("Initialization Failed: ") + eng::adsInitErrorKindName(kind) + ":" + error.message);
}

void RewardedAds::InitializationComplete() {
    // Without this test a second completed start-up would subscribe again, log each impression
    // twice and lose the first id.
    if (!impressionSubscription_)
        impressionSubscription_ = eng::AdService::shared().subscribeImpressions(
            [this](const std::string& unit, const nlohmann::json* data) { ImpressionEvent(unit, data); });
    const std::string& platform = eng::Engine::current().platformName();
    // Desktops take the Android id and fall back to the iOS one: with an empty Android id and an
    // iOS id of "b", unit becomes "b".
    std::string unit;
    if (platform == "Android")
        unit = androidAdUnitId;
    else if (platform == "iOS")
        unit = iosAdUnitId;
    else if (isDevelopmentDesktop(platform))
        unit = androidAdUnitId.empty() ? iosAdUnitId : androidAdUnitId;
    else {
        // Leaves m_RewardedAd empty, so LoadAd and show return at once and GetAdState reports
        // Unloaded.
        eng::Log::warning("Mediation service is not available for this platform:" + platform);
        return;
    }
    m_RewardedAd = eng::AdService::shared().createRewardedAd(unit);
    // The ad is owned here, so its events cannot outlive this component.
    m_RewardedAd->onLoaded.add([this] { AdLoaded(); });
    m_RewardedAd->onFailedToLoad.add([this](const eng::AdLoadError& e) { AdFailedLoad(e); });
    m_RewardedAd->onUserRewarded.add([this](const eng::AdReward& r) { UserRewarded(r); });
    m_RewardedAd->onClosed.add([this] { AdClosed(); });
    eng::Log::info("Initialized On Start. Loading Ad...");
    LoadAd();
}

void RewardedAds::LoadAd() {
    if (m_RewardedAd) m_RewardedAd->load({}); // a failure is logged by its event
}

void RewardedAds::ShowRewarded() {
    eng::AdShowOptions options;
    options.autoReload = true;
    show(options, true);
}

void RewardedAds::ShowRewardedWithOptions() {
    eng::AdShowOptions options;
    options.autoReload = true;
    options.s2sUserId = "my cool user id";
    options.customData = "{\"reward\":\"Gems\",\"amount\":20}";
    show(options, false);
}

void RewardedAds::show(const eng::AdShowOptions& options, bool grant) {
    // A request made before the ad is loaded is dropped, not queued.
    if (!m_RewardedAd || m_RewardedAd->state() != eng::AdState::Loaded) return;
    eng::Ref<RewardedAds> self = this;
    m_RewardedAd->show(options, [self, grant](const std::optional<eng::AdShowError>& failure) {
        if (!self) return;
        if (failure) {
            eng::Log::warning("Rewarded failed to show: " + failure->message);
            return;
        }
        eng::Log::info("Rewarded Shown!");
        if (!grant) return;
        if (auto* ads = self->scene().findObjectOfType<AdsManager>()) {
            // RewardPlayer branches on the source held by AdsManager, so it must be set first. It
            // is read as the show completes, so a SetSource call made during the show changes the
            // reward.
            ads->SetSource(self->source);
            ads->RewardPlayer();
        }
    });
}

void RewardedAds::UserRewarded(const eng::AdReward& reward) {
    eng::Log::info("User Rewarded! Type: " + reward.type + " Amount: " + reward.amount);
}

void RewardedAds::AdClosed() { eng::Log::info("Rewarded Closed! Loading Ad..."); }

void RewardedAds::AdLoaded() { eng::Log::info("Ad loaded"); }

void RewardedAds::AdFailedLoad(const eng::AdLoadError& error) {
    eng::Log::info("Failed to load ad");
    eng::Log::info(error.message);
}

// The ad unit parameter stays unnamed to keep its value out of the log.
void RewardedAds::ImpressionEvent(const std::string&, const nlohmann::json* data) {
    eng::Log::info(impressionLine(data, " : "));
}

} // namespace game
