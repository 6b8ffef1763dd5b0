// The local ad service: its deployment settings, start-up, the load / show /
// close cycle with its events and auto-reload, and the forced failures, all
// answered through the main-thread queue.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/AdService.h"
#include "platform/services/DeploymentSettings.h"
#include "support/Frames.h"

using namespace eng;

namespace {

// Plays the part of the screen that shows the ad. It keeps the session it is given, so a test can
// click, complete and close it in place of a player.
struct FakeView : AdPresenter {
    std::shared_ptr<AdSession> session;
    void present(std::shared_ptr<AdSession> s) override { session = std::move(s); }
};

// The ad service is one shared object, so each test resets it before and after, and drives it by
// running frames of its own engine.
class AdServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(false);
        // The reset comes first so that it cannot undo the settings and the presenter installed
        // after it.
        AdService::shared().reset();
        LocalAdsSettings s;
        // With no start-up delay a single frame is enough to answer initialize. Loads take 0.5
        // seconds, which the tests outlast by running 0.6.
        s.startUpLatencySeconds = 0;
        s.loadLatencySeconds = 0.5;
        // Kept as a base, so that a test can copy it and change just the fields it is about.
        settings = s;
        AdService::shared().overrideSettings(settings);
        AdService::shared().setPresenter(&view);
    }
    // Runs before the members are destroyed, so the service is reset while the view it was given a
    // pointer to still exists.
    void TearDown() override {
        AdService::shared().reset();
        Log::setEcho(true);
    }
    void use(const LocalAdsSettings& s) { AdService::shared().overrideSettings(s); }
    void frames(int n) { test_frames::run(engine, n); }
    // Converts the time to a number of frames and runs them.
    void seconds(double s) { frames(test_frames::in(s)); }

    // Starts the service and makes an ad that records its events.
    std::shared_ptr<RewardedAd> startedAd() {
        // The empty callback means that nobody hears the outcome; the frame after it lets the
        // start complete before the ad is used.
        AdService::shared().initialize({"1234567"}, {});
        frames(1);
        auto ad = AdService::shared().createRewardedAd("Android_Rewarded");
        // All five listeners append to one list, so its order is the order in which the events
        // arrived.
        ad->onLoaded.add([this] { events.push_back("loaded"); });
        ad->onFailedToLoad.add([this](const AdLoadError& e) { events.push_back("failed to load: " + e.message); });
        ad->onClicked.add([this] { events.push_back("clicked"); });
        ad->onClosed.add([this] { events.push_back("closed"); });
        ad->onUserRewarded.add([this](const AdReward&) { events.push_back("rewarded"); });
        return ad;
    }

    Engine engine;
    FakeView view;
    LocalAdsSettings settings;
    std::vector<std::string> events;
};

// Each bad value must be reported with its key and leave the field at its default. The second half
// reads whole deployment settings, good ones and then bad ad unit ids.
TEST(LocalAdsSettingsTest, BadValuesAreNamedAndTheDefaultsKept) {
    Log::setEcho(false);
    struct Case {
        const char* json;
        const char* key;  // named in the error line
        const char* kept; // the default, named there too
    };
    // Covers a number out of range as well as a wrong JSON type, such as a string for a number or
    // the number 1 for a flag.
    const Case cases[] = {
        {R"({"loadLatencySeconds": -1})", "loadLatencySeconds", "default 1"},
        {R"({"startUpLatencySeconds": "soon"})", "startUpLatencySeconds", "default 0.3"},
        {R"({"adSeconds": 0})", "adSeconds", "default 5"},
        {R"({"noFill": "yes"})", "noFill", "default false"},
        {R"({"skippable": 1})", "skippable", "default false"},
        {R"({"showFailure": 3})", "showFailure", "default \"\""},
    };
    for (const Case& c : cases) {
        LogCapture log;
        // Starts out with the defaults, and the reader changes it in place, so a rejected value
        // has to leave its field alone.
        LocalAdsSettings s;
        readLocalAdsSettings(nlohmann::json::parse(c.json), "test.json", s);
        const LocalAdsSettings defaults;
        EXPECT_TRUE(log.contains(std::string("\"") + c.key + "\"")) << c.json;
        EXPECT_TRUE(log.contains(c.kept)) << c.json;
        EXPECT_EQ(s.loadLatencySeconds, defaults.loadLatencySeconds) << c.json;
        EXPECT_EQ(s.adSeconds, defaults.adSeconds) << c.json;
        EXPECT_EQ(s.noFill, defaults.noFill) << c.json;
        EXPECT_EQ(s.skippable, defaults.skippable) << c.json;
        EXPECT_TRUE(s.showFailure.empty()) << c.json;
    }

    const DeploymentSettings read = DeploymentSettings::fromJson(
        nlohmann::json::parse(
            R"({"adsGameId": "7654321", "adUnitId": "Rewarded_Test", "localAds": {"noFill": true, "adSeconds": 8, "skippable": true, "loadFailure": "offline"}})"),
        "test.json");
    // An empty id, one with a space and one that is a number must all end as an empty id with an
    // error that names the key.
    for (const char* badUnit : {R"({"adUnitId": ""})", R"({"adUnitId": "two words"})", R"({"adUnitId": 12})"}) {
        LogCapture log;
        const DeploymentSettings bad = DeploymentSettings::fromJson(nlohmann::json::parse(badUnit), "test.json");
        EXPECT_TRUE(bad.adUnitId.empty()) << badUnit;
        EXPECT_TRUE(log.contains("\"adUnitId\"")) << badUnit;
    }
    Log::setEcho(true);
    EXPECT_EQ(read.adsGameId, "7654321");
    EXPECT_EQ(read.adUnitId, "Rewarded_Test");
    EXPECT_TRUE(read.localAds.noFill);
    EXPECT_EQ(read.localAds.adSeconds, 8);
    EXPECT_TRUE(read.localAds.skippable);
    EXPECT_EQ(read.localAds.loadFailure, "offline");
}

TEST_F(AdServiceTest, StartUpCompletesOnALaterFrameOrFailsWithAMessage) {
    struct Case {
        const char* gameId;
        const char* forcedFailure;
        const char* expected; // empty: success
    };
    // Ids of six and eight digits bracket the accepted length of seven, and one id has the right
    // length but contains a letter. The last case has a valid id and fails by the forced message.
    const Case cases[] = {
        {"1234567", "", ""},
        {"123456", "", "seven decimal digits"},
        {"12345678", "", "seven decimal digits"},
        {"12a4567", "", "seven decimal digits"},
        {"1234567", "Network unreachable", "Network unreachable"},
    };
    for (const Case& c : cases) {
        // The service may have been started by the round before, so each round begins from a reset
        // one, and the settings are applied after that.
        AdService::shared().reset();
        LocalAdsSettings s = settings;
        s.startUpFailure = c.forcedFailure;
        use(s);
        int calls = 0;
        std::string message;
        AdService::shared().initialize({c.gameId}, [&](const std::optional<AdsInitError>& failure) {
            ++calls;
            message = failure ? failure->message : "";
        });
        EXPECT_EQ(calls, 0) << "answered inside the call";
        // More frames than one answer needs, so a callback that fired twice would show up in the
        // count.
        frames(3);
        EXPECT_EQ(calls, 1) << c.gameId;
        // An empty expectation is found in any message, so this line cannot fail a success case.
        // The next one does that by requiring both to be empty or neither.
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        EXPECT_EQ(message.empty(), std::string(c.expected).empty()) << message;
        EXPECT_EQ(AdService::shared().initialized(), message.empty());
    }
}

// Follows one ad through its whole cycle. State changes are checked right after each call, while
// callbacks and events are checked after a frame has delivered them.
TEST_F(AdServiceTest, AShownAdEarnsItsRewardAtTheEndClosesAndReloadsItself) {
    auto ad = startedAd();
    int impressions = 0;
    AdService::shared().subscribeImpressions([&](const std::string& unit, const nlohmann::json* data) {
        ++impressions;
        EXPECT_EQ(unit, "Android_Rewarded");
        EXPECT_TRUE(data);
    });
    int loads = 0;
    // A success adds 1 and a failure 100, so one number tells both how many answers came and of
    // which kind: 2 is two successes, 101 would be one of each.
    ad->load([&](const std::optional<AdLoadError>& f) { loads += f ? 100 : 1; });
    EXPECT_EQ(ad->state(), AdState::Loading);
    ad->load([&](const std::optional<AdLoadError>& f) { loads += f ? 100 : 1; }); // joins the running load
    seconds(0.6);
    EXPECT_EQ(ad->state(), AdState::Loaded);
    EXPECT_EQ(loads, 2);

    int shows = 0;
    ad->show({true, "placeholder", "placeholder"}, [&](const std::optional<AdShowError>& f) { shows += f ? 100 : 1; });
    EXPECT_EQ(ad->state(), AdState::Showing);
    // The view receives its session within the show call, before the callback reports the result
    // on the next frame.
    ASSERT_TRUE(view.session);
    EXPECT_FALSE(view.session->skippable());
    frames(1);
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(impressions, 1);

    view.session->click();
    view.session->complete();
    view.session->complete(); // a second end earns nothing more
    view.session->close();
    // A second close must be harmless too: the list below has a single closed entry.
    view.session->close();
    // The ad is unloaded at once, before the frame that delivers the events and starts the reload.
    EXPECT_EQ(ad->state(), AdState::Unloaded);
    frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "clicked", "rewarded", "closed"}));
    EXPECT_EQ(ad->state(), AdState::Loading) << "auto-reload after the close";
    seconds(0.6);
    EXPECT_EQ(ad->state(), AdState::Loaded);
    EXPECT_EQ(events.back(), "loaded");
}

// In the first two cases the load fails and the show must be refused; in the third the load works
// and the show itself fails.
TEST_F(AdServiceTest, ForcedFailuresAndRefusedCallsLeaveTheAdUsable) {
    struct Case {
        const char* name;
        bool noFill;
        const char* loadFailure;
        const char* showFailure;
        const char* loadMessage; // empty: the load succeeds
        const char* showMessage; // empty: the show succeeds
    };
    const Case cases[] = {
        {"no fill", true, "", "", "No fill", ""},
        {"load failure", false, "Network error", "", "Network error", ""},
        {"show failure", false, "", "Video player crashed", "", "Video player crashed"},
    };
    for (const Case& c : cases) {
        AdService::shared().reset();
        // The presenter is set again after each reset, so that a missing view cannot be the reason
        // a show fails.
        AdService::shared().setPresenter(&view);
        // Drops the session of an earlier round, which would otherwise look like one presented in
        // this round.
        view.session.reset();
        events.clear();
        LocalAdsSettings s = settings;
        s.noFill = c.noFill;
        s.loadFailure = c.loadFailure;
        s.showFailure = c.showFailure;
        use(s);
        auto ad = startedAd();
        // A marker for a callback that has not run. An empty text means success, so starting from
        // empty would let a lost answer pass as one.
        std::string loadMessage = "none";
        ad->load([&](const std::optional<AdLoadError>& f) { loadMessage = f ? f->message : ""; });
        seconds(0.6);
        EXPECT_NE(loadMessage.find(c.loadMessage), std::string::npos) << c.name << ": " << loadMessage;
        EXPECT_EQ(loadMessage.empty(), std::string(c.loadMessage).empty()) << c.name;
        EXPECT_EQ(ad->state(), loadMessage.empty() ? AdState::Loaded : AdState::Unloaded) << c.name;

        std::string showMessage = "none";
        ad->show({}, [&](const std::optional<AdShowError>& f) { showMessage = f ? f->message : ""; });
        seconds(0.5);
        if (!loadMessage.empty()) {
            EXPECT_EQ(showMessage, "the ad is unloaded") << c.name << ": a show of an unloaded ad is refused";
        } else {
            EXPECT_NE(showMessage.find(c.showMessage), std::string::npos) << c.name;
            EXPECT_EQ(showMessage.empty(), std::string(c.showMessage).empty()) << c.name;
            // A session may reach the view only if the show succeeded, so the forced show failure
            // must leave it null.
            EXPECT_EQ(view.session != nullptr, showMessage.empty()) << c.name;
        }
        EXPECT_EQ(std::count(events.begin(), events.end(), "closed"), 0) << c.name;
    }
}

// Goes through three missing requirements in turn: a started service, an ad unit id and a view.
TEST_F(AdServiceTest, WithoutAViewOrAStartedServiceNothingShows) {
    // An ad can be created before the service is started; it is the load that gets refused,
    // through its callback.
    auto ad = AdService::shared().createRewardedAd("Android_Rewarded");
    std::string loadMessage;
    ad->load([&](const std::optional<AdLoadError>& f) { loadMessage = f ? f->message : ""; });
    seconds(0.6);
    EXPECT_NE(loadMessage.find("not been started"), std::string::npos);

    auto started = startedAd();
    auto unnamed = AdService::shared().createRewardedAd("");
    unnamed->load([&](const std::optional<AdLoadError>& f) { loadMessage = f ? f->message : ""; });
    seconds(0.6);
    EXPECT_NE(loadMessage.find("\"adUnitId\""), std::string::npos) << "no ad unit set: " << loadMessage;

    started->load({});
    seconds(0.6);
    // The view is taken away after the load, so the load succeeds and the show is the first step
    // to miss it.
    AdService::shared().setPresenter(nullptr);
    std::string showMessage;
    started->show({}, [&](const std::optional<AdShowError>& f) { showMessage = f ? f->message : ""; });
    frames(1);
    EXPECT_NE(showMessage.find("no view"), std::string::npos);
    // A show that found no view does not use up the ad, which stays loaded.
    EXPECT_EQ(started->state(), AdState::Loaded);
}

} // namespace
