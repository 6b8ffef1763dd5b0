// The sponsor ship's circling, the sponsor manager's own bonus button, and
// the ad popups addressed by name under the ads canvas.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "AdsFixture.h"
#include "ads/AdsManager.h"
#include "ads/SponsorManager.h"
#include "ads/SponsorShip.h"

namespace {

using testing_support::AdsFixture;

class Sponsor : public AdsFixture {
protected:
    static float scaleOf(eng::GameObject& o) { return o.transform().localScale().x; }
};

TEST_F(Sponsor, TheShipCirclesItsPlatformAtItsFirstRadiusCounterClockwise) {
    struct Case {
        const char* name;
        float speed;       // degrees per second
        eng::Vec3 offset;  // from the platform at creation
        eng::Vec2 after1s; // offset one second later
    };
    const Case cases[] = {
        {"a quarter turn", 90, {0, 3, 0}, {-3, 0}},
        {"backwards", -90, {0, 3, 0}, {3, 0}},
        {"standing still", 0, {1, 2, 5}, {1, 2}},
        {"at the centre", 90, {0, 0, 0}, {0, 0}},
    };
    const eng::Vec3 centre{2, 1, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loadRig({-20, -20}, [&](eng::Scene& s, eng::GameObject&) {
            eng::GameObject& platform = s.createObject("Platform");
            platform.transform().setPosition(centre);
            eng::GameObject& ship = s.createObject("Ship", &platform.transform());
            ship.transform().setPosition(centre + c.offset);
            ship.addComponent<game::SponsorShip>().rotation_speed = c.speed;
        });
        seconds(1);
        eng::GameObject& ship = *scene().find("Ship");
        const eng::Vec3 at = ship.transform().position();
        EXPECT_NEAR(at.x - centre.x, c.after1s.x, 0.1f);
        EXPECT_NEAR(at.y - centre.y, c.after1s.y, 0.1f);
        EXPECT_EQ(at.z, 0) << "held in the play plane";
        EXPECT_NEAR(ship.transform().rotation(), 0, 0.001f) << "it never turns itself";
    }
}

TEST_F(Sponsor, ItsBonusButtonHidesAfterADelayOnlyAnEarlyShowCancels) {
    loadGame();
    auto& sponsors = the<game::SponsorManager>();
    eng::GameObject& button = *sponsors.sponsor_button;
    sponsors.ShowBonusButton();
    seconds(0.6);
    ASSERT_TRUE(button.activeSelf());
    EXPECT_FLOAT_EQ(scaleOf(button), 1);

    sponsors.HideBonusButton();
    seconds(0.8);
    sponsors.ShowBonusButton(); // within the first second: the hide is called off
    seconds(2);
    EXPECT_TRUE(button.activeSelf());
    EXPECT_FLOAT_EQ(scaleOf(button), 1);

    sponsors.HideBonusButton();
    seconds(1.2);
    EXPECT_TRUE(button.activeSelf());
    EXPECT_LT(scaleOf(button), 1) << "shrinking";
    // In the last half second the hide can no longer be called off: the
    // button pops in again and still goes when the hide ends.
    sponsors.ShowBonusButton();
    seconds(0.2);
    EXPECT_TRUE(button.activeSelf());
    seconds(0.2);
    EXPECT_FALSE(button.activeSelf());
}

TEST_F(Sponsor, PopupsAreSwitchedByNameEveryCopyAlsoInTheNextRunsCanvas) {
    loadGame();
    auto& ads = the<game::AdsManager>();
    // A second error popup deeper under the canvas, closed like the first.
    eng::GameObject& holder = scene().createObject("Holder", &object("AdsCanvas").transform());
    eng::GameObject& twin = scene().createObject("PopUpError", &holder.transform());
    twin.addComponent<eng::UiRect>();
    twin.setActive(false);
    ads.SetActiveScreen(game::Info::AdScreens::Error, true);
    frames(1);
    EXPECT_TRUE(twin.activeSelf());
    EXPECT_TRUE(popups().error_AD_screen->activeSelf());
    EXPECT_FALSE(popups().watch_AD_screen->activeSelf()) << "only the popup named";
    ads.SetActiveScreen(static_cast<game::Info::AdScreens>(7), false); // no such popup: nothing changes
    EXPECT_TRUE(twin.activeSelf());
    ads.SetActiveScreen(game::Info::AdScreens::Error, false);
    EXPECT_FALSE(twin.activeSelf());

    // The dispatcher lives on; the next run's canvas is found again.
    gm().ResetGame();
    frames(2);
    ASSERT_EQ(&the<game::AdsManager>(), &ads);
    ads.SetActiveScreen(game::Info::AdScreens::Success, true);
    EXPECT_TRUE(popups().success_AD_screen->activeSelf());
    gm().AdsSuccessClose();
    EXPECT_FALSE(popups().success_AD_screen->activeSelf());
}

} // namespace
