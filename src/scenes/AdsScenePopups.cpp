/*
 * Builds the three popups around a rewarded ad: the offer to watch, the reward cubes after it, and
 * the error notice. Each one is a modal whose buttons call GameManager, and each builder returns
 * the modal's layer so that the caller can keep and show it. The success popup also keeps state of
 * its own: a shared list of cube slots that the cube buttons mark as taken and the accept button
 * restores. The references captured by the buttons must outlive the popups.
 */
#include <memory>
#include <vector>

#include "ads/AdsManager.h"
#include "flow/GameManager.h"
#include "flow/UImanager.h"
#include "platform/tween/Tween.h"
#include "scenes/AdsScene.h"
#include "scenes/AdsSceneArt.h"
#include "scenes/AdsSceneBuilders.h"
#include "scenes/Palette.h"
#include "scenes/tuning/AdsTuning.h"

namespace scenes {
namespace {

namespace p = palette;

// Places a text block below the card's top edge, so y is negative and grows more so further down.
// Longer text wraps and then shrinks to stay inside 760 by 150.
eng::Text& body(eng::Scene& scene, eng::GameObject& card, const std::string& name, float y, const std::string& text) {
    eng::Text& t = ui::label(scene, card, name, {{0.5f, 1}, {0, y}, {760, 150}}, text, 46, p::textMuted);
    t.wrap = true;
    t.shrinkToFit = true;
    return t;
}

// One cube control of the bonus popup: the cube, and the burst it leaves.
struct CubeSlot {
    eng::Ref<eng::Button> button;
    eng::Ref<eng::GameObject> cube;
    eng::Ref<eng::GameObject> burst;

    // The button's interactable flag doubles as the record that this cube is taken, so a second
    // call changes nothing.
    void collect() {
        if (!button || !button->interactable) return;
        button->interactable = false;
        cube->setActive(false);
        burst->setActive(true);
        // An earlier round leaves the burst at 1.4, so it is set back to half size before it grows
        // again.
        burst->transform().setLocalScale({0.5f, 0.5f, 1});
        // Real time: the popup may be open while the run stands still.
        eng::Tween::scale(*burst, {1.4f, 1.4f, 1}, 0.35f).ease(eng::Ease::ExpoOut).useRealTime();
    }
    // Undoes collect for the next round. The burst's scale can stay as it is, since collect sets
    // it anew.
    void reset() {
        if (!button) return;
        button->interactable = true;
        cube->setActive(true);
        burst->setActive(false);
    }
};

} // namespace

eng::GameObject& addWatchPopup(eng::Scene& scene, eng::GameObject& canvas, game::GameManager& gm, game::UImanager& ui) {
    ui::Modal modal = ui::modal(scene, canvas, "PopUpWatch", {880, 960}, 0.6f);
    eng::GameObject& card = *modal.card;
    ui::picture(scene, card, "Watch Gift", {{0.5f, 1}, {0, -120}, {170, 170}}, art::giftIcon());
    ui::label(scene, card, "Watch Title", {{0.5f, 1}, {0, -270}, {800, 110}}, "Bonus cubes!", 84, p::accentWarm);
    body(scene, card, "Watch Text", -390, "Watch a short video from our sponsor and pick up free cubes.");
    eng::Button& watch = ui::button(scene, card, "Watch Video Button", {{0.5f, 0.5f}, {0, -140}, {640, 150}},
                                    "Watch video", p::accent, [&gm] {
                                        // The source is set before the ad is requested. The
                                        // continue panel calls the same ShowRewardedAd, and this
                                        // call is what tells the two requests apart.
                                        gm.SetAdSourceBonusCubes();
                                        gm.ShowRewardedAd();
                                    });
    addAdReadyHint(scene, watch, card, {{0.5f, 0.5f}, {0, -240}, {800, 48}});
    ui::button(scene, card, "Watch Close Button", {{0.5f, 0.5f}, {0, -340}, {640, 120}}, "No thanks", p::buttonBlue,
               [&gm, &ui] {
                   gm.AdsWatchClose();
                   ui.HideWatchAdScreen();
               });
    return *modal.layer;
}

eng::GameObject& addSuccessPopup(eng::Scene& scene, eng::GameObject& canvas, game::GameManager& gm) {
    const int count = tuning::ads.bonusCubeButtons;
    ui::Modal modal = ui::modal(scene, canvas, "PopUpSuccess", {880, 800}, 0.6f);
    eng::GameObject& card = *modal.card;
    ui::label(scene, card, "Success Title", {{0.5f, 1}, {0, -130}, {800, 110}}, "Thanks for watching!", 62,
              p::textLight);
    body(scene, card, "Success Text", -240, "Tap three cubes or more");

    // The vector gets its full size here and never grows, so references into it stay valid. The
    // button callbacks share ownership, which keeps the slots alive after this function returns.
    auto slots = std::make_shared<std::vector<CubeSlot>>(static_cast<std::size_t>(count));
    const float spacing = 150;
    for (int i = 0; i < count; ++i) {
        // Centres the row on the card: with four cubes x runs -225, -75, 75, 225, and with three
        // it runs -150, 0, 150.
        const float x = (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * spacing;
        const std::string name = "Reward Cube " + std::to_string(i + 1);
        eng::Button& b =
            ui::button(scene, card, name, {{0.5f, 0.5f}, {x, 10}, {130, 130}}, "", p::spaceMid, [slots, i, &gm] {
                CubeSlot& slot = (*slots)[static_cast<std::size_t>(i)];
                // collect makes the same test but returns nothing, so it is repeated here to keep
                // a taken cube from reaching HandleCubePress again.
                if (!slot.button || !slot.button->interactable) return;
                slot.collect();
                gm.HandleCubePress();
            });
        b.tintChildren = false; // a collected slot dims, its burst stays bright
        CubeSlot& slot = (*slots)[static_cast<std::size_t>(i)];
        // The slot is filled after the button exists. The callback looks it up by index when
        // pressed, so it sees these values.
        slot.button = &b;
        slot.cube =
            &ui::picture(scene, b.gameObject(), name + " Cube", {{0.5f, 0.5f}, {}, {104, 104}}, art::rewardCube())
                 .gameObject();
        slot.burst =
            &ui::picture(scene, b.gameObject(), name + " Burst", {{0.5f, 0.5f}, {}, {130, 130}}, art::rewardBurst())
                 .gameObject();
        slot.burst->setActive(false);
    }

    eng::Button& accept = ui::button(scene, card, "Accept Reward Button", {{0.5f, 0.5f}, {0, -220}, {640, 150}},
                                     "Accept", p::accent, [slots, &gm] {
                                         // The reward is handled and the popup closed before the
                                         // cubes come back, ready for the next opening.
                                         gm.HandleAcceptRewardCubes();
                                         gm.AdsSuccessClose();
                                         for (CubeSlot& s : *slots)
                                             s.reset();
                                     });
    accept.interactable = false; // opens after the third cube
    // GameManager gets the button because the cube callbacks here never enable it themselves.
    gm.button_accept_reward = &accept;
    return *modal.layer;
}

eng::GameObject& addErrorPopup(eng::Scene& scene, eng::GameObject& canvas, game::GameManager& gm) {
    ui::Modal modal = ui::modal(scene, canvas, "PopUpError", {820, 640}, 0.6f);
    eng::GameObject& card = *modal.card;
    ui::label(scene, card, "Error Title", {{0.5f, 1}, {0, -120}, {760, 110}}, "No video right now", 72, p::danger);
    body(scene, card, "Error Text", -245, "The video could not be played. Please try again in a little while.");
    ui::button(scene, card, "Error Close Button", {{0.5f, 0.5f}, {0, -170}, {520, 140}}, "OK", p::buttonBlue,
               [&gm, &scene] {
                   gm.AdsErrorClose();
                   // The dispatcher is looked up at the press and may be null; GameManager has
                   // closed the popup by then either way.
                   if (game::AdsManager* ads = liveAds(scene)) ads->DisablePopUpError();
               });
    return *modal.layer;
}

} // namespace scenes
