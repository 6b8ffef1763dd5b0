#pragma once
// The real Game scene with the ads: landing on a platform, crashing into the
// continue panel, watching the house ad to its end, and the objects a player
// sees (the bonus button, the popups, the watch buttons).
#include <string>

#include "../support/GameFixture.h"
#include "ads/HouseAdView.h"
#include "ads/RewardedAdsManager.h"
#include "ads/SponsorShip.h"
#include "flow/GameOverUIManager.h"
#include "flow/UImanager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "world/Platform.h"
#include "world/PlatformManager.h"

namespace testing_support {

class AdsFixture : public GameFixture {
protected:
    eng::GameObject& object(const std::string& name) {
        eng::GameObject* o = scene().find(name);
        if (!o) throw std::runtime_error("no active object named " + name);
        return *o;
    }
    bool shown(const std::string& name) { return scene().find(name) != nullptr; }
    eng::Button& button(const std::string& name) { return *object(name).getComponent<eng::Button>(); }

    game::PlatformManager& platforms() { return the<game::PlatformManager>(); }
    game::Platform& newestPlatform() { return *game::platformOfRoot(*platforms().platforms.back()); }
    game::HouseAdView& houseAd() { return the<game::HouseAdView>(); }
    game::RewardedAdsManager& rewarded() { return the<game::RewardedAdsManager>(); }
    game::UImanager& popups() { return the<game::UImanager>(); }

    // Sets the rocket down at rest on the platform's stand point and waits for the landing.
    void landOn(game::Platform& platform) {
        eng::Vec3 at = platform.transform().position();
        for (eng::Transform* c : platform.transform().children())
            if (c->gameObject().name() == "CubeSpawnPoint") at = c->position();
        place(at.xy() + eng::Vec2{0, 0.05f});
        const int before = gm().GetScore();
        ASSERT_TRUE(runUntil([&] { return platform.complete && gm().GetScore() > before; }, 5) || platform.complete)
            << "the rocket did not land";
        seconds(0.5);
        ASSERT_TRUE(rocketAlive());
    }

    // From a run that scored to the continue panel.
    void crashIntoContinuePanel() {
        crashRocket();
        seconds(3.1);
        auto& screens = the<game::GameOverUIManager>();
        ASSERT_TRUE(screens.panel_tap_to_continue->activeSelf());
        tap(*screens.panel_tap_to_continue);
        ASSERT_TRUE(screens.panel_continue->activeSelf());
        frames(1); // its controls start
    }

    // Waits out the countdown, then taps the close control.
    void watchToTheEndAndClose() {
        ASSERT_TRUE(houseAd().IsShowing());
        ASSERT_TRUE(runUntil([&] { return shown("House Ad Close"); }, 5)) << "no close control after the countdown";
        tap(object("House Ad Close"));
        frames(2);
        ASSERT_FALSE(houseAd().IsShowing());
    }
};

} // namespace testing_support
