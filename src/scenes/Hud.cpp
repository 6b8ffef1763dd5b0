#include "scenes/Hud.h"

#include "flow/GameManager.h"
#include "platform/core/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TouchSurface.h"
#include "rocket/Fuel.h"
#include "rocket/Player.h"
#include "rocket/PlayerControllsV2.h"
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

eng::SpritePtr cubeIcon() {
    auto s = std::make_shared<eng::Sprite>();
    s->shapes.push_back(eng::Shape::glow({0, 0}, 0.5f, p::accentWarm.withAlpha(0.5f)).additive());
    s->shapes.push_back(
        eng::Shape::polygon({{0, 0.4f}, {0.34f, 0.2f}, {0, 0}, {-0.34f, 0.2f}}, eng::Color::rgb(0xffd37a)));
    s->shapes.push_back(eng::Shape::polygon({{-0.34f, 0.2f}, {0, 0}, {0, -0.4f}, {-0.34f, -0.2f}}, p::accentWarm));
    s->shapes.push_back(
        eng::Shape::polygon({{0.34f, 0.2f}, {0.34f, -0.2f}, {0, -0.4f}, {0, 0}}, eng::Color::rgb(0xd9862b)));
    return s;
}

eng::SpritePtr fuelCanIcon() {
    auto s = std::make_shared<eng::Sprite>();
    s->shapes.push_back(eng::Shape::roundedRect({0, -0.05f}, {0.62f, 0.8f}, 0.1f, p::accent));
    s->shapes.push_back(eng::Shape::rect({0.12f, 0.42f}, {0.22f, 0.12f}, p::accent));
    s->shapes.push_back(eng::Shape::roundedRect({0, -0.05f}, {0.36f, 0.1f}, 0.04f, p::spaceDeep.withAlpha(0.6f)));
    return s;
}

eng::Image& icon(eng::Scene& scene, eng::GameObject& parent, const std::string& name, const ui::Place& place,
                 eng::SpritePtr sprite) {
    eng::Image& img = ui::panel(scene, parent, name, place, {1, 1, 1, 1}, 0);
    img.sprite = std::move(sprite);
    img.preserveAspect = true;
    img.raycastTarget = false;
    return img;
}

void addTouchSurface(eng::Scene& scene, GameSceneParts& parts, eng::GameObject& canvas) {
    eng::GameObject& surface = ui::fullScreen(scene, canvas, "Touch Surface");
    auto& touch = surface.addComponent<eng::TouchSurface>();
    auto& thrust = surface.addComponent<game::PlayerControllsV2>();
    thrust.tapSpeed = tuning::rocket.tapSpeed;
    thrust.player = parts.player;
    // A press is the second touch, its release ends it; the end of a tap arms the control.
    touch.onPointerDown.add([&thrust](const eng::PointerEvent&) { thrust.SecondTouchDown(); });
    touch.onPointerUp.add([&thrust](const eng::PointerEvent&) { thrust.SecondTouchUp(); });
    touch.onPointerClick.add([&thrust](const eng::PointerEvent&) { thrust.FirstTap(); });
}

void addScores(eng::Scene& scene, eng::GameObject& canvas) {
    ui::label(scene, canvas, "Score", {{0.5f, 1}, {0, -150}, {500, 160}}, "0", 130, p::textLight);
    auto& best =
        ui::label(scene, canvas, "HighScore", {{0, 1}, {50, -100}, {360, 90}, {0, 0.5f}}, "Best: 0", 44, p::textMuted);
    best.alignment = eng::TextAlign::Left;
    best.shrinkToFit = true; // a long best score stays clear of the score
    ui::panel(scene, canvas, "Cube Badge", {{1, 1}, {-170, -100}, {240, 96}}, p::panel, 48);
    icon(scene, canvas, "Cube Icon", {{1, 1}, {-240, -100}, {72, 72}}, cubeIcon());
    auto& cubes = ui::label(scene, canvas, "CubeCount", {{1, 1}, {-140, -100}, {140, 90}}, "0", 52, p::textLight);
    cubes.alignment = eng::TextAlign::Left;
}

void addFuelGauge(eng::Scene& scene, GameSceneParts& parts, eng::GameObject& canvas) {
    eng::GameObject& gauge = ui::group(scene, canvas, "Fuel Gauge", {{0.5f, 0}, {0, 120}, {760, 120}});
    ui::panel(scene, gauge, "Fuel Back", {{0.5f, 0.5f}, {}, {760, 120}}, p::panel, 60);
    icon(scene, gauge, "Fuel Icon", {{0, 0.5f}, {70, 0}, {64, 64}}, fuelCanIcon());
    eng::GameObject& sliderObj = ui::group(scene, gauge, "Fuel Slider", {{0, 0.5f}, {130, 0}, {360, 34}, {0, 0.5f}});
    auto& slider = sliderObj.addComponent<eng::Slider>();
    slider.minValue = 0;
    slider.maxValue = tuning::rocket.max_fuel;
    slider.setValueWithoutNotify(tuning::rocket.max_fuel);
    slider.interactable = false;
    slider.showKnob = false;
    slider.fillColor = p::accent;
    slider.backgroundColor = p::spaceDeep;
    slider.raycastTarget = false;

    auto* fuel = parts.rocket->getComponent<game::Fuel>();
    fuel->slider = &slider;
    eng::Ref<eng::GameObject>* slots[] = {&fuel->fuel_can_1, &fuel->fuel_can_2, &fuel->fuel_can_3, &fuel->fuel_can_4,
                                          &fuel->fuel_can_5};
    for (int i = 0; i < 5; ++i) {
        eng::Image& can = icon(scene, gauge, "Fuel Can " + std::to_string(i + 1),
                               {{0, 0.5f}, {540.f + 46.f * i, 0}, {44, 56}}, fuelCanIcon());
        *slots[i] = &can.gameObject();
    }
}

void addPause(eng::Scene& scene, GameSceneParts& parts, eng::GameObject& canvas) {
    game::GameManager* gm = parts.gameManager;
    eng::Button& button = ui::button(scene, canvas, "Pause Button", {{1, 1}, {-90, -230}, {110, 110}}, "", p::panel,
                                     [gm] { gm->PauseGameSwitch(); });
    icon(scene, button.gameObject(), "Pause Icon", {{0.5f, 0.5f}, {}, {60, 60}}, pauseIcon());

    eng::GameObject& overlay = ui::fullScreen(scene, canvas, "Pause Screen");
    auto& dim = overlay.addComponent<eng::Image>();
    dim.color = p::spaceDeep.withAlpha(0.72f);
    eng::Image& card = ui::panel(scene, overlay, "Pause Panel", {{0.5f, 0.5f}, {0, 60}, {760, 640}}, p::panel, 56);
    card.outlineColor = p::panelEdge;
    card.outlineWidth = 4;
    ui::label(scene, card.gameObject(), "Pause Title", {{0.5f, 1}, {0, -120}, {700, 140}}, "Paused", 100, p::textLight);
    ui::button(scene, card.gameObject(), "Resume Button", {{0.5f, 0.5f}, {0, -20}, {520, 130}}, "Resume", p::accent,
               [gm] { gm->PauseGameSwitch(); });
    ui::button(scene, card.gameObject(), "Home Button", {{0.5f, 0.5f}, {0, -190}, {520, 130}}, "Menu", p::buttonBlue,
               [gm] { gm->GoToMenu(); });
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

    eng::GameObject& floating = ui::group(scene, canvas, "Floating Text Spawn", {{0.5f, 0.5f}, {0, 200}, {10, 10}});
    floating.setTag("Floating text spawn");
    parts.floatingTextSpawn = &floating;

    addPause(scene, parts, canvas);
}

} // namespace scenes
