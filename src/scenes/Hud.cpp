/*
 * Builds the in-run canvas object by object and joins its widgets to game objects that exist
 * before it. Control enters at addHud, which makes the canvas and passes it to one helper each for
 * touch, scores, fuel gauge and pause. GameSceneParts is the shared state: the helpers read the
 * player, the rocket and the GameManager from it, and addHud writes the canvas and the floating
 * text spawn back. At run time presses go from the buttons straight to the GameManager, while the
 * gauge's widgets are handed to the rocket's Fuel component.
 */
#include "scenes/Hud.h"

#include "flow/GameManager.h"
#include "flow/KeyPressesButton.h"
#include "platform/core/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TouchSurface.h"
#include "rocket/Fuel.h"
#include "rocket/FuelWarning.h"
#include "rocket/Player.h"
#include "rocket/PlayerControllsV2.h"
#include "rocket/TouchThrustInput.h"
#include "scenes/CubeBadge.h"
#include "scenes/Palette.h"
#include "scenes/UiKit.h"
#include "scenes/tuning/RocketTuning.h"

namespace scenes {
namespace {

using eng::Vec2;
namespace p = palette;

eng::SpritePtr pauseIcon() {
    auto s = std::make_shared<eng::Sprite>();
    s->shapes.push_back(eng::Shape::roundedRect({-0.2f, 0}, {0.16f, 0.56f}, 0.06f, p::textLight));
    s->shapes.push_back(eng::Shape::roundedRect({0.2f, 0}, {0.16f, 0.56f}, 0.06f, p::textLight));
    return s;
}

// The body covers y from -0.45 to 0.35 and the cap from 0.36 to 0.48, so the can stays inside a
// box one unit high. Each call makes a new sprite; the gauge asks for six, one large icon and five
// cans.
eng::SpritePtr fuelCanIcon() {
    auto s = std::make_shared<eng::Sprite>();
    s->shapes.push_back(eng::Shape::roundedRect({0, -0.05f}, {0.62f, 0.8f}, 0.1f, p::accent));
    s->shapes.push_back(eng::Shape::rect({0.12f, 0.42f}, {0.22f, 0.12f}, p::accent));
    s->shapes.push_back(eng::Shape::roundedRect({0, -0.05f}, {0.36f, 0.1f}, 0.04f, p::spaceDeep.withAlpha(0.6f)));
    return s;
}

void addTouchSurface(eng::Scene& scene, GameSceneParts& parts, eng::GameObject& canvas) {
    eng::GameObject& surface = ui::fullScreen(scene, canvas, "Touch Surface");
    surface.addComponent<eng::TouchSurface>();
    // The thrust control is added before the touch binding because the binding points at it. Both
    // sit on the touch surface's own object.
    auto& thrust = surface.addComponent<game::PlayerControllsV2>();
    thrust.tapSpeed = tuning::rocket.tapSpeed;
    thrust.player = parts.player;
    auto& binding = surface.addComponent<game::TouchThrustInput>();
    binding.thrust = &thrust;
    binding.tapMaxSeconds = tuning::rocket.tapMaxSeconds;
    binding.tapMaxTravel = tuning::rocket.tapMaxTravel;
    binding.tapFirstHintAfter = tuning::rocket.tapFirstHintAfter;
}

void addScores(eng::Scene& scene, eng::GameObject& canvas) {
    ui::label(scene, canvas, "Score", {{0.5f, 1}, {0, -150}, {500, 160}}, "0", 130, p::textLight);
    auto& best = ui::label(scene, canvas, "HighScore", {{0, 1}, {50, -110}, {360, 120}, {0, 0.5f}}, "Best: \n0", 44,
                           p::textMuted);
    best.alignment = eng::TextAlign::Left;
    best.shrinkToFit = true; // a long best score stays clear of the score
    addCubeBadge(scene, canvas, {-170, -100});
}

void addFuelGauge(eng::Scene& scene, GameSceneParts& parts, eng::GameObject& canvas) {
    eng::GameObject& gauge = ui::group(scene, canvas, "Fuel Gauge", {{0.5f, 0}, {0, 120}, {760, 120}});
    // Only buttons take touches from the touch surface: a thumb resting on
    // the gauge still flies and steers.
    ui::panel(scene, gauge, "Fuel Back", {{0.5f, 0.5f}, {}, {760, 120}}, p::panel, 60).raycastTarget = false;
    ui::picture(scene, gauge, "Fuel Icon", {{0, 0.5f}, {70, 0}, {64, 64}}, fuelCanIcon());
    eng::GameObject& sliderObj = ui::group(scene, gauge, "Fuel Slider", {{0, 0.5f}, {125, 0}, {290, 34}, {0, 0.5f}});
    auto& slider = sliderObj.addComponent<eng::Slider>();
    slider.minValue = 0;
    slider.maxValue = tuning::rocket.max_fuel;
    // The bar starts full, since its value equals its maximum. The range is set first, so the
    // value already fits it.
    slider.setValueWithoutNotify(tuning::rocket.max_fuel);
    slider.interactable = false;
    slider.showKnob = false;
    slider.fillColor = p::accent;
    slider.backgroundColor = p::spaceDeep;
    // The slider only displays: it can't be dragged, and like the panel behind it, it leaves
    // touches to the surface.
    slider.raycastTarget = false;

    // The rocket must already carry its Fuel component when the HUD is built, as the result is
    // used without a check.
    auto* fuel = parts.rocket->getComponent<game::Fuel>();
    fuel->slider = &slider;
    // Fuel keeps its cans in five separate fields; this array of their addresses lets the loop
    // fill them by index. Its length and the loop's bound must change together.
    eng::Ref<eng::GameObject>* slots[] = {&fuel->fuel_can_1, &fuel->fuel_can_2, &fuel->fuel_can_3, &fuel->fuel_can_4,
                                          &fuel->fuel_can_5};
    for (int i = 0; i < 5; ++i) {
        // Cans stand 44 apart and are 42 wide, so 2 units stay between them. Their centres run
        // from 450 to 626: the first begins at 429, clear of the slider's end at 415, and the last
        // ends at 647, before the count label's box at 670.
        eng::Image& can = ui::picture(scene, gauge, "Fuel Can " + std::to_string(i + 1),
                                      {{0, 0.5f}, {450.f + 44.f * i, 0}, {42, 54}}, fuelCanIcon());
        *slots[i] = &can.gameObject();
    }
    auto& count = ui::label(scene, gauge, "Fuel Cans Left", {{1, 0.5f}, {-50, 0}, {80, 70}}, "x0", 40, p::textMuted);
    auto& warning = gauge.addComponent<game::FuelWarning>();
    warning.fuel = fuel;
    warning.gauge = &slider;
    warning.cansLeft = &count;
    warning.lowFraction = tuning::rocket.fuelWarningFraction;
    warning.pulseHz = tuning::rocket.fuelWarningPulseHz;
    // The same colour as the slider's fill above; change both together, or the bar's colour when
    // not warning would differ from its first look.
    warning.normal = p::accent;
    warning.warning = p::danger;
}

void addPause(eng::Scene& scene, GameSceneParts& parts, eng::GameObject& canvas) {
    // The pointer is copied into the button callbacks, which run long after this function has
    // returned. The GameManager must therefore be set before the HUD is built and must outlive the
    // buttons.
    game::GameManager* gm = parts.gameManager;
    eng::Button& button = ui::button(scene, canvas, "Pause Button", {{1, 1}, {-90, -230}, {110, 110}}, "", p::panel,
                                     [gm] { gm->PauseGameSwitch(); });
    ui::picture(scene, button.gameObject(), "Pause Icon", {{0.5f, 0.5f}, {}, {60, 60}}, pauseIcon());

    // On a canvas of its own above the game-over screens, so a pause at any
    // moment of the run can always be resumed.
    eng::GameObject& pauseCanvas = ui::canvas(scene, "Pause Canvas", 20);
    eng::GameObject& overlay = ui::fullScreen(scene, pauseCanvas, "Pause Screen");
    auto& dim = overlay.addComponent<eng::Image>();
    dim.color = p::spaceDeep.withAlpha(0.72f);
    // Measured from the card's middle, Resume covers 45 down to -85 and Menu -125 down to -255,
    // which leaves 40 between them and 65 above the card's lower edge at -320.
    eng::Image& card = ui::panel(scene, overlay, "Pause Panel", {{0.5f, 0.5f}, {0, 60}, {760, 640}}, p::dialog, 56);
    card.outlineColor = p::panelEdge;
    card.outlineWidth = 4;
    ui::label(scene, card.gameObject(), "Pause Title", {{0.5f, 1}, {0, -120}, {700, 140}}, "Paused", 100, p::textLight);
    eng::Button& resume = ui::button(scene, card.gameObject(), "Resume Button", {{0.5f, 0.5f}, {0, -20}, {520, 130}},
                                     "Resume", p::accent, [gm] { gm->ResumeFromOverlay(); });
    overlay.addComponent<game::KeyPressesButton>().button = &resume; // Enter or Space: "Resume"
    ui::button(scene, card.gameObject(), "Home Button", {{0.5f, 0.5f}, {0, -190}, {520, 130}}, "Menu", p::buttonBlue,
               [gm] { gm->GoToMenu(); });
    // The GameManager gets the overlay, which holds the dimming, the card and both buttons, and
    // not the canvas around it.
    gm->pauseScreen = &overlay;
}

} // namespace

void addHud(eng::Scene& scene, GameSceneParts& parts) {
    eng::GameObject& canvas = ui::canvas(scene, "HUD", 0);
    canvas.setTag("UI");
    parts.uiCanvas = &canvas;
    addTouchSurface(scene, parts, canvas);
    addScores(scene, canvas);
    addFuelGauge(scene, parts, canvas);

    // A bare marker with no picture, 200 above the middle of the canvas, reachable through its tag
    // or through `parts`.
    eng::GameObject& floating = ui::group(scene, canvas, "Floating Text Spawn", {{0.5f, 0.5f}, {0, 200}, {10, 10}});
    floating.setTag("Floating text spawn");
    parts.floatingTextSpawn = &floating;

    addPause(scene, parts, canvas);
}

} // namespace scenes
