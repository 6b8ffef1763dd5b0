// The second rewarded-ad controller, in a small scene that carries it: the
// ad unit it picks on each platform, its reward as soon as a show completes,
// its life across scene loads, and its start-up failure line.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../support/GameFixture.h"
#include "ads/AdsManager.h"
#include "ads/RewardedAds.h"
#include "platform/core/Log.h"
#include "platform/services/AdService.h"

namespace {

using testing_support::GameFixture;

// Keeps the session it is given and does nothing with it, so the ad stays open until a test
// completes or closes it by hand.
struct FakeView : eng::AdPresenter {
    std::shared_ptr<eng::AdSession> session;
    void present(std::shared_ptr<eng::AdSession> s) override { session = std::move(s); }
};

class AlternativeController : public GameFixture {
protected:
    // A fresh launch on `platform` whose first scene carries the controller.
    void launchOn(const std::string& platform, const std::string& android = "Unit_A",
                  const std::string& ios = "Unit_I") {
        engine.reset(); // the launch before, with what survived its scene loads
        engine = std::make_unique<eng::Engine>();
        engine->setPlatformName(platform);
        scenes::registerScenes(*engine);
        // The service is shared between engines, so it is reset and given its settings and
        // presenter before loadRig creates the components that use it.
        eng::AdService::shared().reset();
        eng::AdService::shared().overrideSettings(settings);
        eng::AdService::shared().setPresenter(&view);
        // Drops the session of an earlier launch, so a set session proves that this launch
        // presented an ad.
        view.session.reset();
        loadRig({0, 0}, [android, ios](eng::Scene& s, eng::GameObject&) {
            s.createObject("AdManager").addComponent<game::AdsManager>();
            auto& ads = s.createObject("Rewarded Ads").addComponent<game::RewardedAds>();
            // The ids are assigned while the scene is being built, ahead of the frames in which
            // the controller picks one.
            ads.androidAdUnitId = android;
            ads.iosAdUnitId = ios;
        });
        frames(3);
    }
    game::RewardedAds& controller() { return the<game::RewardedAds>(); }
    game::AdsManager& dispatcher() { return the<game::AdsManager>(); }

    // Read by launchOn, so a test that wants other behaviour changes it before launching.
    eng::LocalAdsSettings settings = quickAds();
    FakeView view;
};

TEST_F(AlternativeController, PicksItsAdUnitByThePlatformAndLoadsIt) {
    struct Case {
        const char* platform;
        const char* android;
        const char* ios;
        const char* unit; // empty: no ad at all
    };
    // With both ids set, Linux takes the Android unit; on Windows the Android id is empty and the
    // iOS one is used. Emscripten gets no ad although both ids are there.
    const Case cases[] = {
        {"Android", "Unit_A", "Unit_I", "Unit_A"}, {"iOS", "Unit_A", "Unit_I", "Unit_I"},
        {"Linux", "Unit_A", "Unit_I", "Unit_A"},   {"Windows", "", "Unit_I", "Unit_I"},
        {"Emscripten", "Unit_A", "Unit_I", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.platform);
        // Capturing starts before the launch, because the lines checked below are written during
        // start-up.
        eng::LogCapture log;
        launchOn(c.platform, c.android, c.ios);
        EXPECT_TRUE(log.contains("Initializing...")) << "started with no options: the deployment's game id";
        EXPECT_TRUE(log.contains("Initialized!"));
        if (std::string(c.unit).empty()) {
            EXPECT_TRUE(
                log.contains(std::string("Mediation service is not available for this platform:") + c.platform));
            EXPECT_FALSE(controller().m_RewardedAd);
            controller().ShowRewarded(); // nothing to show
            frames(2);
            EXPECT_FALSE(view.session);
            continue;
        }
        ASSERT_TRUE(controller().m_RewardedAd);
        EXPECT_EQ(controller().m_RewardedAd->adUnitId(), c.unit);
        EXPECT_TRUE(log.contains("Initialized On Start. Loading Ad..."));
        EXPECT_EQ(controller().GetAdState(), eng::AdState::Loaded);
    }
}

// The fake view does not complete the session in the first part, so a reward counted there can
// only come from the show call itself. The second part uses the variant with options, where the
// session is completed by hand and only the log line reports the reward.
TEST_F(AlternativeController, RewardsWhenTheShowCompletesOnlyForThePlainShowAndLivesForTheLaunch) {
    launchOn("Linux");
    ASSERT_EQ(controller().GetAdState(), eng::AdState::Loaded);
    eng::LogCapture log;
    controller().SetSource(game::Info::Source::Continue);
    controller().ShowRewarded();
    // Made before a frame has passed, so the refusal has to hold from the moment of the first
    // request. A single "Rewarded Shown!" line proves it.
    controller().ShowRewarded(); // while it shows: refused
    frames(1);
    ASSERT_TRUE(view.session);
    EXPECT_TRUE(view.session->isOpen()) << "the ad is still on screen";
    EXPECT_EQ(log.count("Rewarded Shown!"), 1);
    EXPECT_EQ(dispatcher().continuesGranted(), 1) << "granted as the show completed, before any close";
    view.session->close(); // closed early: nothing more, nothing less
    frames(2);
    EXPECT_TRUE(log.contains("Rewarded Closed! Loading Ad..."));
    EXPECT_EQ(dispatcher().continuesGranted(), 1);
    EXPECT_EQ(controller().GetAdState(), eng::AdState::Loaded) << "reloaded by itself";

    controller().ShowRewardedWithOptions();
    frames(1);
    EXPECT_EQ(log.count("Rewarded Shown!"), 2);
    // The 1 is the continue from the first show; a grant by this variant would make the sum 2.
    EXPECT_EQ(dispatcher().continuesGranted() + dispatcher().bonusCubesGranted(), 1) << "the variant grants nothing";
    // Completing before closing makes this a full view, unlike the early close above.
    view.session->complete();
    view.session->close();
    frames(2);
    EXPECT_TRUE(log.contains("User Rewarded! Type: "));

    // A scene load keeps it; the copy the next scene brings removes itself.
    game::RewardedAds* kept = &controller();
    // The new scene brings a second controller on purpose. The pointer comparison below shows that
    // the older one survived, not just that one is left.
    loadRig({0, 0}, [](eng::Scene& s, eng::GameObject&) { s.createObject("Copy").addComponent<game::RewardedAds>(); });
    frames(2);
    std::vector<game::RewardedAds*> all;
    scene().findObjectsOfType(all);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0], kept);
}

TEST_F(AlternativeController, AFailedStartUpNamesItsKindAndLeavesNoAd) {
    // Set ahead of launchOn, which copies the settings into the service.
    settings.startUpFailure = "No network";
    eng::LogCapture log;
    launchOn("Linux");
    EXPECT_TRUE(log.contains("Initialization Failed: InternalError:No network"));
    EXPECT_FALSE(controller().m_RewardedAd);
    // Asking for a show after the failure must be harmless and must not reach the presenter.
    controller().ShowRewarded();
    frames(2);
    EXPECT_FALSE(view.session);
}

} // namespace
