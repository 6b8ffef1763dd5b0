/*
 * Builds the how-to-fly window: a modal card with three illustrated steps, a key to the landing
 * lamps and a closing button. The sprite helpers draw small pictures from plain shapes around (0,
 * 0), and addStep pairs such a picture with its text in one row of the card. addTutorialWindow
 * puts these together and returns the window inactive, so it stays hidden until it is switched on.
 * The button marks the tutorial as done, saves, and then hides the window through the UImanager.
 */
#include "flow/GameManager.h"
#include "flow/KeyPressesButton.h"
#include "flow/UImanager.h"
#include "flow/WindowTimeHold.h"
#include "platform/core/Scene.h"
#include "scenes/HudPopups.h"
#include "scenes/Palette.h"
#include "scenes/UiKit.h"

namespace scenes {
namespace {

using eng::Shape;
using eng::Vec2;
namespace p = palette;

// Used by both the landing picture and the lamp key, so the two greens match.
constexpr eng::Color kGreenLight = eng::Color::rgb(0x3dffa2);
constexpr eng::Color kRedLight = eng::Color::rgb(0xff4d5e);

// A fingertip: a soft pad with a nail highlight.
void addFinger(eng::Sprite& s, Vec2 at) {
    s.shapes.push_back(Shape::circle(at, 0.15f, p::textLight));
    s.shapes.push_back(Shape::ellipse(at + Vec2{0, 0.05f}, {0.07f, 0.05f}, p::hullShade));
}

// Tap, then hold: a finger with two ripples, and the flame it lights.
eng::SpritePtr tapHoldArt() {
    auto s = std::make_shared<eng::Sprite>();
    // Shapes paint in list order: the glow goes in first to stay behind the flame, and the finger
    // comes last, over its ripples.
    s->shapes.push_back(Shape::glow({0.18f, -0.2f}, 0.34f, p::flame.withAlpha(0.8f)).additive());
    s->shapes.push_back(Shape::polygon({{0.1f, -0.02f}, {0.26f, -0.02f}, {0.18f, -0.42f}}, p::flame));
    s->shapes.push_back(Shape::roundedRect({0.18f, 0.2f}, {0.2f, 0.44f}, 0.08f, p::hull));
    s->shapes.push_back(Shape::polygon({{0.08f, 0.4f}, {0.28f, 0.4f}, {0.18f, 0.5f}}, p::rocketRed));
    Vec2 finger{-0.22f, 0.02f};
    s->shapes.push_back(Shape::ring(finger, 0.3f, 0.03f, p::accent.withAlpha(0.45f)));
    s->shapes.push_back(Shape::ring(finger, 0.22f, 0.035f, p::accent.withAlpha(0.8f)));
    addFinger(*s, finger);
    return s;
}

// Drag sideways: a finger between two arrows, a tilted rocket above.
eng::SpritePtr dragArt() {
    auto s = std::make_shared<eng::Sprite>();
    // `side` is -1 or 1 and mirrors every x. The shaft runs from 0.14 to 0.30, where the head
    // begins; its inner end lies under the finger pad of radius 0.15, which is added afterwards.
    auto arrow = [&s](float side) {
        s->shapes.push_back(Shape::rect({0.22f * side, -0.18f}, {0.16f, 0.07f}, p::accentWarm));
        s->shapes.push_back(
            Shape::polygon({{0.3f * side, -0.06f}, {0.44f * side, -0.18f}, {0.3f * side, -0.3f}}, p::accentWarm));
    };
    arrow(-1);
    arrow(1);
    addFinger(*s, {0, -0.18f});
    Shape body = Shape::roundedRect({0, 0.26f}, {0.16f, 0.34f}, 0.06f, p::hull);
    Shape nose = Shape::polygon({{-0.08f, 0.42f}, {0.08f, 0.42f}, {0, 0.52f}}, p::rocketRed);
    // Body and nose turn about the same point, the body's centre, so they stay joined when tilted.
    s->shapes.push_back(body.rotated(-25, {0, 0.26f}));
    s->shapes.push_back(nose.rotated(-25, {0, 0.26f}));
    return s;
}

// Land slowly: an upright rocket on a deck, its light green.
eng::SpritePtr landArt() {
    auto s = std::make_shared<eng::Sprite>();
    s->shapes.push_back(Shape::roundedRect({0, -0.36f}, {0.8f, 0.1f}, 0.04f, p::metal));
    s->shapes.push_back(Shape::rect({0, -0.3f}, {0.5f, 0.03f}, p::accent.withAlpha(0.8f)));
    // The legs start at y -0.02, inside the hull that spans -0.09 to 0.33, so the hull added after
    // them hides their upper ends.
    s->shapes.push_back(Shape::polyline({{-0.08f, -0.02f}, {-0.18f, -0.27f}}, 0.04f, p::metal));
    s->shapes.push_back(Shape::polyline({{0.08f, -0.02f}, {0.18f, -0.27f}}, 0.04f, p::metal));
    s->shapes.push_back(Shape::roundedRect({0, 0.12f}, {0.2f, 0.42f}, 0.07f, p::hull));
    s->shapes.push_back(Shape::polygon({{-0.1f, 0.32f}, {0.1f, 0.32f}, {0, 0.46f}}, p::rocketRed));
    s->shapes.push_back(Shape::glow({0, 0.02f}, 0.12f, kGreenLight.withAlpha(0.8f)).additive());
    s->shapes.push_back(Shape::circle({0, 0.02f}, 0.035f, kGreenLight));
    return s;
}

// The two lamp colours side by side, for the line that explains them.
eng::SpritePtr lampKeyArt(eng::Color c) {
    auto s = std::make_shared<eng::Sprite>();
    s->shapes.push_back(Shape::glow({0, 0}, 0.5f, c.withAlpha(0.6f)).additive());
    s->shapes.push_back(Shape::circle({0, 0}, 0.22f, c));
    return s;
}

void addStep(eng::Scene& scene, eng::GameObject& card, int row, const std::string& text, eng::SpritePtr sprite) {
    // Rows 0, 1 and 2 are centred at 320, 90 and -140 from the card's centre. Panels are 210 high,
    // which leaves 20 units between rows. The last one ends at -245, just above the lamp key, so a
    // fourth row would run into it.
    const float y = 320 - 230.f * static_cast<float>(row);
    // Panel, picture and text are all children of the card, not of each other, which is why each
    // is placed with the same y.
    ui::panel(scene, card, "Tutorial Step " + std::to_string(row + 1), {{0.5f, 0.5f}, {0, y}, {820, 210}},
              p::spaceMid.withAlpha(0.8f), 36);
    ui::picture(scene, card, "Tutorial Art " + std::to_string(row + 1), {{0.5f, 0.5f}, {-300, y}, {200, 200}},
                std::move(sprite));
    auto& label = ui::label(scene, card, "Tutorial Text " + std::to_string(row + 1),
                            {{0.5f, 0.5f}, {100, y}, {560, 200}}, text, 50, p::textLight);
    label.wrap = true;
    label.shrinkToFit = true;
    label.alignment = eng::TextAlign::Left;
}

} // namespace

eng::GameObject& addTutorialWindow(eng::Scene& scene, eng::GameObject& parent, game::GameManager& gm,
                                   game::UImanager& uiManager) {
    ui::Modal m = ui::modal(scene, parent, "Tutorial Window", {900, 1150}, 0.7f);
    eng::GameObject& window = *m.layer;
    window.addComponent<game::WindowTimeHold>(); // nothing hits the rocket while the player reads
    eng::GameObject& c = *m.card;
    ui::label(scene, c, "Tutorial Title", {{0.5f, 1}, {0, -95}, {820, 110}}, "How to fly", 84, p::textLight);

    addStep(scene, c, 0, "Tap, then quickly press and hold to fire the engine", tapHoldArt());
    addStep(scene, c, 1, "Drag sideways to turn", dragArt());
    addStep(scene, c, 2, "Land slowly and upright on the legs", landArt());
    // The lamp key: red too fast, green slow enough.
    const float keyY = -310;
    // The lamps are 56 wide and 60 apart, which leaves 4 units between them; the text starts at
    // -270, to the right of the green one.
    ui::picture(scene, c, "Lamp Red", {{0.5f, 0.5f}, {-380, keyY}, {56, 56}}, lampKeyArt(kRedLight));
    ui::picture(scene, c, "Lamp Green", {{0.5f, 0.5f}, {-320, keyY}, {56, 56}}, lampKeyArt(kGreenLight));
    auto& key = ui::label(scene, c, "Tutorial Lamp Text", {{0.5f, 0.5f}, {60, keyY}, {660, 110}},
                          "Green light: slow enough to land. Red: too fast", 40, p::textMuted);
    key.wrap = true;
    key.shrinkToFit = true;
    key.alignment = eng::TextAlign::Left;

    // The click handler keeps references to gm and uiManager, so both must outlive the button. The
    // flag is set before SaveData so that it is already in place when the save is made.
    eng::Button& close = ui::button(scene, c, "Tutorial Close Button", {{0.5f, 0}, {0, 120}, {560, 140}}, "Got it",
                                    p::accent, [&gm, &uiManager] {
                                        gm.SetTutorialDone(true);
                                        gm.SaveData(); // closed for good, even if the run ends without another save
                                        uiManager.HideTutorial();
                                    });
    window.addComponent<game::KeyPressesButton>().button = &close; // Enter or Space: "Got it"
    window.setActive(false);
    return window;
}

} // namespace scenes
