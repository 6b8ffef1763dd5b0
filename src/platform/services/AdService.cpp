/*
 * Walks rewarded ads from Unloaded through Loading and Loaded to Showing and back, without any
 * network. A load needs a completed start-up; a show needs a loaded ad and a registered presenter.
 * The presenter receives a session, whose click, complete and close calls travel back through the
 * ad and become its events. Outcomes are decided inside the call but handed out later through
 * deliverAfter. The sessions share one count in the service, which tells whether an ad is on
 * screen.
 */
#include "platform/services/AdService.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/services/DeploymentSettings.h"
#include "platform/services/ServiceDelivery.h"

namespace eng {
namespace {

// Answers that need no waiting still come at the start of the next frame.
constexpr double kAtOnce = 0;
// A forced show failure comes after the short moment a real view takes to fail.
constexpr double kShowFailureSeconds = 0.2;

} // namespace

const char* adStateName(AdState state) {
    switch (state) {
    case AdState::Unloaded:
        return "unloaded";
    case AdState::Loading:
        return "loading";
    case AdState::Loaded:
        return "loaded";
    case AdState::Showing:
        return "showing";
    }
    return "unloaded";
}

// --- the service ------------------------------------------------------------

AdService& AdService::shared() {
    static AdService service;
    return service;
}

// An override replaces the deployment's section as a whole, without merging. The reference lasts
// no longer than its source, so callers copy what a delayed delivery needs.
const LocalAdsSettings& AdService::settings() const {
    return override_ ? *override_ : DeploymentSettings::shared().localAds;
}

const char* adsInitErrorKindName(AdsInitErrorKind kind) {
    switch (kind) {
    case AdsInitErrorKind::Unknown:
        return "Unknown";
    case AdsInitErrorKind::InternalError:
        return "InternalError";
    case AdsInitErrorKind::InvalidArgument:
        return "InvalidArgument";
    }
    return "Unknown";
}

void AdService::initialize(const AdsInitOptions& options, InitDone done) {
    const LocalAdsSettings& s = settings();
    const std::string& gameId = options.gameId.empty() ? DeploymentSettings::shared().adsGameId : options.gameId;
    std::optional<AdsInitError> failure;
    if (!s.startUpFailure.empty())
        failure = AdsInitError{s.startUpFailure, AdsInitErrorKind::InternalError};
    else if (!DeploymentSettings::isValidAdsGameId(gameId))
        // The identifier itself stays out of the message: it ends up in the log.
        failure = AdsInitError{"the ads game identifier is not seven decimal digits (setting \"adsGameId\")",
                               AdsInitErrorKind::InvalidArgument};
    deliverAfter(s.startUpLatencySeconds, [this, failure, done = std::move(done)] {
        // Neither branch clears the other's field: a failed repeat leaves a running service
        // initialized. The fields change before the callback runs, so the callback can already
        // load an ad.
        if (failure)
            startUpFailure_ = failure->message;
        else
            initialized_ = true;
        if (done) done(failure);
    });
}

std::shared_ptr<RewardedAd> AdService::createRewardedAd(const std::string& adUnitId) {
    return std::make_shared<RewardedAd>(adUnitId);
}

int AdService::subscribeImpressions(ImpressionHandler handler) {
    // reset leaves this counter alone, so an id from before it cannot remove a later subscription.
    const int id = nextHandlerId_++;
    impressionHandlers_.emplace_back(id, std::move(handler));
    return id;
}

void AdService::unsubscribeImpressions(int id) {
    std::erase_if(impressionHandlers_, [id](const auto& h) { return h.first == id; });
}

void AdService::publishImpression(const std::string& adUnitId) {
    nlohmann::json data;
    data["impressionId"] = ++impressions_;
    data["adSourceName"] = "Skyhop house ad";
    data["adFormat"] = "rewarded";
    data["revenue"] = 0.0;
    data["currency"] = "USD";
    deliverAfter(kAtOnce, [this, adUnitId, data] {
        // A handler may unsubscribe while the event runs.
        const auto handlers = impressionHandlers_;
        // The loop walks the copy: a handler removed during the event still gets it, and one added
        // waits for the next. The data pointer must not be kept after the call.
        for (const auto& [id, handler] : handlers)
            if (handler) handler(adUnitId, &data);
    });
}

void AdService::sessionEnded() {
    // Counted off on the next frame: the key or touch that closed the ad is
    // still the ad's in the frame it closed in.
    auto countOff = [this] {
        // Without the test, an ad open across a reset would take the count to -1; the next show
        // would raise it to just 0, and adShowing would answer false with an ad on screen.
        if (showing_ > 0) --showing_; // sessions from before a reset end too
    };
    if (Engine::hasCurrent())
        deliverAfter(kAtOnce, countOff);
    else
        countOff(); // the launch is over: no frame will come
}

void AdService::reset() {
    initialized_ = false;
    showing_ = 0;
    startUpFailure_.clear();
    override_.reset();
    presenter_ = nullptr;
    impressionHandlers_.clear();
    impressions_ = 0;
}

// --- one rewarded ad -------------------------------------------------------------

void RewardedAd::load(LoadDone done) {
    switch (state_) {
    case AdState::Loading:
        pendingLoads_.push_back(std::move(done));
        return;
    case AdState::Loaded:
        deliverAfter(kAtOnce, [done = std::move(done)] {
            if (done) done(std::nullopt);
        });
        return;
    case AdState::Showing:
        deliverAfter(kAtOnce, [done = std::move(done)] {
            if (done) done(AdLoadError{AdLoadErrorKind::AdShowing, "the ad is showing"});
        });
        return;
    case AdState::Unloaded:
        break;
    }
    AdService& service = AdService::shared();
    const LocalAdsSettings& s = service.settings();
    std::optional<AdLoadError> failure;
    // The first matching cause wins: with no start-up and noFill set, the caller hears
    // NotInitialized.
    if (!service.initialized())
        failure = AdLoadError{AdLoadErrorKind::NotInitialized, "the ad service has not been started"};
    else if (adUnitId_.empty())
        failure = AdLoadError{AdLoadErrorKind::InvalidAdUnit, "no ad unit is set (setting \"adUnitId\")"};
    else if (s.noFill)
        failure = AdLoadError{AdLoadErrorKind::NoFill, "No fill: no ad is available for this ad unit"};
    else if (!s.loadFailure.empty())
        failure = AdLoadError{AdLoadErrorKind::NetworkError, s.loadFailure};
    // Even a failure already known passes through Loading, so a second load before the delivery
    // joins this one instead of starting another.
    state_ = AdState::Loading;
    pendingLoads_.push_back(std::move(done));
    // The weak reference does not keep the ad alive: if its owner drops it during the latency, the
    // waiting callbacks go with it, uncalled.
    std::weak_ptr<RewardedAd> self = weak_from_this();
    deliverAfter(s.loadLatencySeconds, [self, failure] {
        if (auto ad = self.lock()) ad->finishLoad(failure);
    });
}

void RewardedAd::finishLoad(std::optional<AdLoadError> failure) {
    state_ = failure ? AdState::Unloaded : AdState::Loaded;
    if (failure)
        onFailedToLoad.invoke(*failure);
    else
        onLoaded.invoke();
    std::vector<LoadDone> waiting;
    // A callback may load again, which appends to pendingLoads_; the swap keeps that from changing
    // the list being walked.
    waiting.swap(pendingLoads_);
    for (LoadDone& done : waiting)
        if (done) done(failure);
}

void RewardedAd::show(const AdShowOptions& options, ShowDone done) {
    AdService& service = AdService::shared();
    const LocalAdsSettings& s = service.settings();
    // This moves the callback away, so show must return right after using it. The state is
    // untouched: after a forced failure the ad is still Loaded.
    auto fail = [&done](double after, std::string message) {
        deliverAfter(after, [done = std::move(done), message] {
            if (done) done(AdShowError{message});
        });
    };
    if (state_ != AdState::Loaded) return fail(kAtOnce, std::string("the ad is ") + adStateName(state_));
    if (!s.showFailure.empty()) return fail(kShowFailureSeconds, s.showFailure);
    AdPresenter* view = service.presenter();
    if (!view) return fail(kAtOnce, "there is no view to show the ad in");

    // Set before present, because a view may close the session inside that call; set afterwards,
    // it would overwrite Unloaded with Showing.
    state_ = AdState::Showing;
    autoReload_ = options.autoReload;
    view->present(std::make_shared<AdSession>(weak_from_this(), adUnitId_, s.adSeconds, s.skippable));
    service.publishImpression(adUnitId_);
    deliverAfter(kAtOnce, [done = std::move(done)] {
        if (done) done(std::nullopt);
    });
}

void RewardedAd::sessionClicked() {
    std::weak_ptr<RewardedAd> self = weak_from_this();
    deliverAfter(kAtOnce, [self] {
        if (auto ad = self.lock()) ad->onClicked.invoke();
    });
}

void RewardedAd::sessionCompleted() {
    std::weak_ptr<RewardedAd> self = weak_from_this();
    deliverAfter(kAtOnce, [self] {
        if (auto ad = self.lock()) ad->onUserRewarded.invoke(AdReward{"cubes", "1"});
    });
}

void RewardedAd::sessionClosed() {
    state_ = AdState::Unloaded;
    std::weak_ptr<RewardedAd> self = weak_from_this();
    deliverAfter(kAtOnce, [self] {
        auto ad = self.lock();
        if (!ad) return;
        ad->onClosed.invoke();
        // An onClosed handler may have started a load itself, so the state is tested again here.
        // The empty callback is skipped by finishLoad.
        if (ad->autoReload_ && ad->state_ == AdState::Unloaded) ad->load({});
    });
}

// --- a showing ---------------------------------------------------------------

AdSession::AdSession(std::weak_ptr<RewardedAd> ad, std::string adUnitId, double seconds, bool skippable)
    : ad_(std::move(ad)), adUnitId_(std::move(adUnitId)), seconds_(seconds), skippable_(skippable) {
    // Each session is counted once here and taken off once, by close or, if still open, by the
    // destructor.
    ++AdService::shared().showing_;
}

AdSession::~AdSession() {
    if (open_) AdService::shared().sessionEnded(); // dropped by its view without a close
}

void AdSession::click() {
    if (!open_) return;
    if (auto ad = ad_.lock()) ad->sessionClicked();
}

void AdSession::complete() {
    // The reward is raised at most once per session, and not after a close, so a view must
    // complete before it closes.
    if (!open_ || completed_) return;
    completed_ = true;
    if (auto ad = ad_.lock()) ad->sessionCompleted();
}

void AdSession::close() {
    if (!open_) return;
    // Cleared first, so that a repeated close or the destructor does not count the session off
    // again.
    open_ = false;
    AdService::shared().sessionEnded();
    if (auto ad = ad_.lock()) ad->sessionClosed();
}

} // namespace eng
