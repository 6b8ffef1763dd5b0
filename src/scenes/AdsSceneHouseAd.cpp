/*
 * Builds the house ad: a full-screen view with its own canvas, an ad card in the middle and a top
 * bar over it. addHouseAd creates the HouseAdView first, because the card's play button and the
 * bar's close button both call back into it. The bar then hands the view its countdown text and
 * close button, and addHouseAd hands it the root object. The root is switched off at the end, so
 * the ad stays hidden until something turns that root on.
 */
#include "ads/HouseAdView.h"
#include "platform/tween/Tween.h"
#include "scenes/AdsScene.h"
#include "scenes/AdsSceneArt.h"
#include "scenes/AdsSceneBuilders.h"
#include "scenes/Palette.h"
#include "scenes/tuning/AdsTuning.h"

namespace scenes {
namespace {

namespace p = palette;

// Slow real-time swings: the ad plays while the game's clock stands still.
void swing(eng::GameObject& o, eng::Vec3 to, float seconds) {
    // PingPong carries the object to the target and back again, so the position it was placed at
    // is the other end of the swing.
    eng::Tween::moveLocal(o, to, seconds).ease(eng::Ease::QuadInOut).useRealTime().loop(eng::TweenLoop::PingPong, -1);
}

void addCard(eng::Scene& scene, eng::GameObject& root, game::HouseAdView& view) {
    const float bob = tuning::ads.houseAdBobSeconds;
    eng::Image& card = ui::panel(scene, root, "House Ad Card", {{0.5f, 0.5f}, {0, 40}, {900, 1300}}, p::spaceMid, 64);
    card.gradient = true;
    card.topColor = eng::Color::rgb(0x2a1f6e);
    card.outlineColor = p::panelEdge;
    card.outlineWidth = 4;
    card.shadowColor = p::shadow;
    card.shadowOffset = {0, -20};
    eng::GameObject& c = card.gameObject();

    ui::picture(scene, c, "House Ad Stars", {{0.5f, 0.5f}, {0, 120}, {880, 880}}, art::starDots());
    eng::Image& planet =
        ui::picture(scene, c, "House Ad Planet", {{0.5f, 0.5f}, {230, 330}, {300, 300}}, art::houseAdPlanet());
    // The planet drifts 20 units right and 20 up from its place at (230, 330). At 2.3 times the
    // rocket's period the two swings don't fall into step.
    swing(planet.gameObject(), {250, 350, 0}, bob * 2.3f);
    ui::picture(scene, c, "House Ad Pad", {{0.5f, 0.5f}, {0, -40}, {420, 420}}, art::houseAdPad());
    eng::Image& rocket =
        ui::picture(scene, c, "House Ad Rocket", {{0.5f, 0.5f}, {-40, 170}, {300, 300}}, art::houseAdRocket());
    swing(rocket.gameObject(), {-40, 110, 0}, bob); // hovers over the pad, never sinks into it

    ui::label(scene, c, "House Ad Title", {{0.5f, 0}, {0, 460}, {860, 160}}, "SKYHOP", 130, p::textLight);
    eng::Text& line = ui::label(scene, c, "House Ad Line", {{0.5f, 0}, {0, 300}, {800, 120}},
                                "Hop from platform to platform. Land soft, fly far!", 48, p::textMuted);
    line.wrap = true;
    line.shrinkToFit = true;
    eng::Button& play = ui::button(scene, c, "House Ad Play", {{0.5f, 0}, {0, 150}, {560, 150}}, "Play now",
                                   p::accentWarm, [&view] { view.Click(); });
    // The button swells by 6 percent in half the rocket's swing time, on real time like the swings
    // above.
    eng::Tween::scale(play.gameObject(), {1.06f, 1.06f, 1}, bob * 0.5f)
        .ease(eng::Ease::QuadInOut)
        .useRealTime()
        .loop(eng::TweenLoop::PingPong, -1);
}

void addTopBar(eng::Scene& scene, eng::GameObject& root, game::HouseAdView& view) {
    eng::Image& badge = ui::panel(scene, root, "House Ad Badge", {{0, 1}, {110, -90}, {120, 70}}, p::accentWarm, 20);
    ui::label(scene, badge.gameObject(), "House Ad Badge Text", {{0.5f, 0.5f}, {0, 2}, {120, 70}}, "AD", 40,
              p::spaceDeep);
    // The text starts empty and is handed to the view below, which has the pointer it needs to
    // fill it.
    eng::Text& countdown =
        ui::label(scene, root, "House Ad Countdown", {{0.5f, 1}, {0, -90}, {560, 80}}, "", 46, p::textLight);
    eng::Button& close = ui::button(scene, root, "House Ad Close", {{1, 1}, {-90, -90}, {110, 110}}, "", p::panel,
                                    [&view] { view.Close(); });
    ui::picture(scene, close.gameObject(), "House Ad Close Cross", {{0.5f, 0.5f}, {}, {80, 80}}, art::closeCross());
    view.countdown = &countdown;
    // The view gets the whole object rather than the Button, so background and cross can be shown
    // or hidden together.
    view.closeButton = &close.gameObject();
}

} // namespace

game::HouseAdView& addHouseAd(eng::Scene& scene) {
    // Over everything, the game-over screens included.
    eng::GameObject& canvas = ui::canvas(scene, "House Ad Canvas", 100);
    // The view sits on the canvas, not on the root it shows and hides, so switching the root off
    // leaves the view's own object active.
    auto& view = canvas.addComponent<game::HouseAdView>();
    eng::GameObject& root = ui::fullScreen(scene, canvas, "House Ad");
    auto& backdrop = root.addComponent<eng::Image>();
    backdrop.color = p::spaceDeep;
    backdrop.gradient = true;
    backdrop.topColor = eng::Color::rgb(0x1a1040);
    addCard(scene, root, view);
    addTopBar(scene, root, view);
    view.view = &root;
    root.setActive(false);
    return view;
}

} // namespace scenes
