#include "scenes/GameOverScreens.h"

#include "flow/GameManager.h"
#include "flow/GameOverUIManager.h"
#include "flow/KeyPressesButton.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/TouchSurface.h"
#include "scenes/AdsScene.h"
#include "scenes/Palette.h"
#include "scenes/UiKit.h"

namespace scenes {
namespace {

namespace p = palette;

void addTitle(eng::Scene& scene, eng::GameObject& canvas, game::GameOverUIManager& screens) {
    // Above the middle of the screen: the camera holds the wreck there, and
    // the blast's glare washed out the lines drawn over it.
    eng::GameObject& title = ui::group(scene, canvas, "Game Over Title", {{0.5f, 0.5f}, {0, 400}, {1000, 420}});
    // A dark card behind the lines: they sit over the world's art (a lit
    // platform sign in the same orange as the cause line), which must not show through.
    eng::Image& backing = ui::panel(scene, title, "Game Over Backing", {{0.5f, 0.5f}, {0, -55}, {1040, 550}},
                                    p::spaceDeep.withAlpha(0.82f), 56);
    backing.raycastTarget = false;
    ui::label(scene, title, "Game Over Caption", {{0.5f, 1}, {0, -60}, {1000, 120}}, "GAME OVER", 72, p::danger);
    auto& line = ui::label(scene, title, "Game Over Line", {{0.5f, 0.5f}, {0, -40}, {960, 260}}, "", 88, p::textLight);
    line.wrap = true;
    line.balanceLines = true;
    line.shrinkToFit = true;
    // Why the run ended, under the line, so a new player learns what to change.
    auto& cause = ui::label(scene, title, "Game Over Cause", {{0.5f, 0}, {0, -30}, {980, 110}}, "", 50, p::accentWarm);
    cause.wrap = true;
    cause.balanceLines = true; // no lone word on a line of its own
    cause.shrinkToFit = true;
    cause.shadowColor = p::shadow; // it may sit over the world's art
    cause.shadowOffset = {0, -4};
    screens.gameovertext = &title;
    screens.title = &line;
    screens.cause = &cause;
}

void addTapLayer(eng::Scene& scene, eng::GameObject& canvas, game::GameOverUIManager& screens) {
    eng::GameObject& layer = ui::fullScreen(scene, canvas, "Tap To Continue");
    // A light dim, so the hint reads over whatever lies behind it.
    layer.addComponent<eng::Image>().color = p::spaceDeep.withAlpha(0.35f);
    auto& surface = layer.addComponent<eng::TouchSurface>();
    surface.onPointerClick.add([&screens](const eng::PointerEvent&) { screens.TapToContinue(); });
    auto& hint =
        ui::label(scene, layer, "Tap Hint", {{0.5f, 0.5f}, {0, 300}, {900, 120}}, "Tap to continue", 64, p::textLight);
    // A slow breathing pulse that keeps running while the game is paused.
    eng::Tween::alpha(hint.gameObject(), 0.35f, 0.9f).useRealTime().loop(eng::TweenLoop::PingPong, -1);
    screens.panel_tap_to_continue = &layer;
}

void addContinuePanel(eng::Scene& scene, eng::GameObject& canvas, game::GameManager& gm,
                      game::GameOverUIManager& screens) {
    ui::Modal modal = ui::modal(scene, canvas, "Continue Panel", {880, 800}, 0.6f);
    eng::GameObject& cardObj = *modal.card;
    ui::label(scene, cardObj, "Continue Title", {{0.5f, 1}, {0, -105}, {800, 130}}, "Continue?", 96, p::textLight);
    ui::label(scene, cardObj, "Continue Hint", {{0.5f, 1}, {0, -205}, {800, 90}}, "Watch a short video to fly on", 46,
              p::textMuted);
    eng::Button& watch = ui::button(scene, cardObj, "Watch Ad Button", {{0.5f, 0.5f}, {0, 30}, {640, 150}},
                                    "Watch video", p::accent, [&gm] {
                                        gm.SetAdSourceContinue();
                                        gm.ShowRewardedAd();
                                    });
    addAdReadyHint(scene, watch, cardObj, {{0.5f, 0.5f}, {0, -72}, {800, 48}});
    eng::Button& reset = ui::button(scene, cardObj, "Continue Reset Button", {{0.5f, 0.5f}, {0, -200}, {640, 130}},
                                    "Restart", p::buttonBlue, [&gm] { gm.ResetGame(); });
    // Enter or Space: the video, or "Restart" while no video can be watched.
    auto& keys = cardObj.addComponent<game::KeyPressesButton>();
    keys.button = &watch;
    keys.fallback = &reset;
    screens.panel_continue = modal.layer;
    screens.button_continue_panel_reset = &reset;
}

void addFinalPanel(eng::Scene& scene, eng::GameObject& canvas, game::GameManager& gm,
                   game::GameOverUIManager& screens) {
    ui::Modal modal = ui::modal(scene, canvas, "Game Over Panel", {880, 1040}, 0.6f);
    eng::GameObject& cardObj = *modal.card;
    // A tap anywhere but on the menu button plays again: the card lets taps through to the layer.
    cardObj.getComponent<eng::Image>()->raycastTarget = false;
    // Taps that no button takes land on this surface. The card covers the middle of the layer and
    // would block them there if it were still a raycast target.
    modal.layer->addComponent<eng::TouchSurface>().onPointerClick.add(
        [&screens](const eng::PointerEvent&) { screens.TapOnFinalPanel(); });

    ui::label(scene, cardObj, "Final Caption", {{0.5f, 1}, {0, -100}, {800, 90}}, "SCORE", 56, p::textMuted);
    // Score and best start empty and are filled through the pointers stored below.
    auto& score = ui::label(scene, cardObj, "Final Score", {{0.5f, 1}, {0, -235}, {800, 190}}, "", 170, p::textLight);
    auto& best = ui::label(scene, cardObj, "Final Best", {{0.5f, 1}, {0, -375}, {800, 80}}, "", 52, p::textMuted);
    auto& newBest =
        ui::label(scene, cardObj, "New Best", {{0.5f, 1}, {0, -455}, {800, 80}}, "New best!", 60, p::accentWarm);
    // The label pulses by 12 percent on real time, so it keeps moving while the game is paused.
    eng::Tween::scale(newBest.gameObject(), {1.12f, 1.12f, 1}, 0.5f).useRealTime().loop(eng::TweenLoop::PingPong, -1);
    ui::button(scene, cardObj, "Restart Button", {{0.5f, 0.5f}, {0, -110}, {640, 150}}, "Play again", p::accent,
               [&gm] { gm.ResetGame(); });
    ui::button(scene, cardObj, "Home Button", {{0.5f, 0.5f}, {0, -290}, {640, 130}}, "Menu", p::buttonBlue,
               [&gm] { gm.GoToMenu(); });
    ui::label(scene, cardObj, "Final Hint", {{0.5f, 0}, {0, 60}, {820, 60}}, "Tap anywhere to fly again", 36,
              p::textMuted);
    screens.panel = modal.layer;
    screens.score = &score;
    screens.best = &best;
    // This is the label's object, not its text: the wording is fixed and what changes is whether
    // it shows.
    screens.newBest = &newBest.gameObject();
}

} // namespace

void addGameOverScreens(eng::Scene& scene, GameSceneParts& parts) {
    eng::GameObject& canvas = ui::canvas(scene, "Game Over Canvas", 10);
    auto& screens = canvas.addComponent<game::GameOverUIManager>();
    addTitle(scene, canvas, screens);
    addTapLayer(scene, canvas, screens);
    addContinuePanel(scene, canvas, *parts.gameManager, screens);
    addFinalPanel(scene, canvas, *parts.gameManager, screens);
    // Every screen starts hidden; the manager shows them in turn.
    for (eng::GameObject* o : {screens.gameovertext.get(), screens.panel_tap_to_continue.get(),
                               screens.panel_continue.get(), screens.panel.get()})
        o->setActive(false);
    // From here on GameManager can reach the screens; they are complete and hidden by this point.
    parts.gameManager->gameOverUIManager = &screens;
}

} // namespace scenes
