#pragma once
// The local ad-mediation service: the calls a hosted one offers (start-up
// with options, rewarded ads per ad unit with state, load, show and events,
// auto-reload after a show, a service-wide impression publisher), answered
// on this device. The ad itself is a house ad that the game draws: the game
// registers an AdPresenter, and a show hands it an AdSession.
//
// Every completion and every event arrives through the engine's main-thread
// queue, at the start of a later frame, never inside the call that caused it.
// The deployment settings ("localAds") set latencies and can make start-up,
// loads or shows fail. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/EventList.h"
#include "platform/services/LocalAdsSettings.h"

namespace eng {

enum class AdState { Unloaded = 0, Loading = 1, Loaded = 2, Showing = 3 };
const char* adStateName(AdState state);

struct AdsInitOptions {
    // The ads game identifier, seven decimal digits; empty: the deployment's "adsGameId".
    std::string gameId;
};
// The kinds the service attaches to its own start-up failures.
enum class AdsInitErrorKind { Unknown = 0, InternalError = 1, InvalidArgument = 2 };
const char* adsInitErrorKindName(AdsInitErrorKind kind);
struct AdsInitError {
    std::string message;
    std::optional<AdsInitErrorKind> kind; // none: a failure from outside the service
};

enum class AdLoadErrorKind { NoFill, NetworkError, NotInitialized, AdShowing, InvalidAdUnit };
struct AdLoadError {
    AdLoadErrorKind kind = AdLoadErrorKind::NetworkError;
    std::string message;
};
struct AdShowOptions {
    bool autoReload = false; // load the next ad as soon as this one has closed
    std::string s2sUserId;   // server-to-server data; the local service only logs nothing of it
    std::string customData;
};
struct AdShowError {
    std::string message;
};
struct AdReward {
    std::string type;
    std::string amount;
};

class RewardedAd;

// One showing of an ad, for the view that draws it. The view reports what the
// player does; the session turns it into the ad's events. Calls after the
// session has closed do nothing.
class AdSession {
public:
    AdSession(std::weak_ptr<RewardedAd> ad, std::string adUnitId, double seconds, bool skippable);
    ~AdSession();
    AdSession(const AdSession&) = delete;
    AdSession& operator=(const AdSession&) = delete;
    const std::string& adUnitId() const { return adUnitId_; }
    double seconds() const { return seconds_; }
    bool skippable() const { return skippable_; }
    bool isOpen() const { return open_; }
    bool isCompleted() const { return completed_; }

    void click();
    // The countdown has run out: the player has earned the reward.
    void complete();
    // The player closed the ad (after the countdown, or early where skippable).
    void close();

private:
    std::weak_ptr<RewardedAd> ad_;
    std::string adUnitId_;
    double seconds_;
    bool skippable_;
    bool open_ = true;
    bool completed_ = false;
};

// Draws ads full screen. The game registers one (AdService::setPresenter).
class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    virtual void present(std::shared_ptr<AdSession> session) = 0;
};

class RewardedAd : public std::enable_shared_from_this<RewardedAd> {
public:
    using LoadDone = std::function<void(const std::optional<AdLoadError>& failure)>;
    using ShowDone = std::function<void(const std::optional<AdShowError>& failure)>;

    explicit RewardedAd(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {}
    const std::string& adUnitId() const { return adUnitId_; }
    AdState state() const { return state_; }

    // Loads an ad. A load asked for while one runs completes with it; one on a
    // loaded ad completes at once; one while showing fails (AdShowing).
    void load(LoadDone done);
    // Shows the loaded ad; fails without any event when it is not loaded.
    void show(const AdShowOptions& options, ShowDone done);

    EventList<> onLoaded;
    EventList<const AdLoadError&> onFailedToLoad;
    EventList<> onClicked;
    EventList<> onClosed;
    EventList<const AdReward&> onUserRewarded;

private:
    friend class AdSession;
    void finishLoad(std::optional<AdLoadError> failure);
    void sessionClicked();
    void sessionCompleted();
    void sessionClosed();

    std::string adUnitId_;
    AdState state_ = AdState::Unloaded;
    std::vector<LoadDone> pendingLoads_;
    bool autoReload_ = false;
};

class AdService {
public:
    using InitDone = std::function<void(const std::optional<AdsInitError>& failure)>;
    using ImpressionHandler = std::function<void(const std::string& adUnitId, const nlohmann::json* data)>;

    static AdService& shared();

    // Starts the service, with options or none. Every call completes (or
    // fails) on its own, once.
    void initialize(const AdsInitOptions& options, InitDone done);
    bool initialized() const { return initialized_; }
    // The message of the last failed start-up; empty when none failed.
    const std::string& startUpFailure() const { return startUpFailure_; }

    std::shared_ptr<RewardedAd> createRewardedAd(const std::string& adUnitId);

    // The service-wide impression event; the id unsubscribes.
    int subscribeImpressions(ImpressionHandler handler);
    void unsubscribeImpressions(int id);

    // An ad is on screen: it has the player's keys and touches until it closes.
    bool adShowing() const { return showing_ > 0; }

    // The view that draws ads; null when none (a show then fails).
    void setPresenter(AdPresenter* presenter) { presenter_ = presenter; }
    AdPresenter* presenter() const { return presenter_; }

    const LocalAdsSettings& settings() const;
    // Behaves as these settings say instead of the deployment settings (tests, tools).
    void overrideSettings(std::optional<LocalAdsSettings> settings) { override_ = std::move(settings); }
    // Back to the state of a fresh launch.
    void reset();

private:
    friend class RewardedAd;
    friend class AdSession;
    void publishImpression(const std::string& adUnitId);
    void sessionEnded();

    bool initialized_ = false;
    int showing_ = 0; // ads shown and not yet closed
    std::string startUpFailure_;
    std::optional<LocalAdsSettings> override_;
    AdPresenter* presenter_ = nullptr;
    std::vector<std::pair<int, ImpressionHandler>> impressionHandlers_;
    int nextHandlerId_ = 1;
    std::int64_t impressions_ = 0;
};

} // namespace eng
