/*
 * Fills three empty panels with widgets and ties them to the menu's components. The three build
 * functions each take a ready panel and a MenuWiring, and share small helpers for cards, labels
 * and buttons. Presses travel through callbacks to the MenuManager or to the camera movement. In
 * the other direction the panels store pointers to their texts, slider and pictures in the
 * MenuManager and the StatisticsBoard, so those must exist before a panel is built.
 */
#include "scenes/MenuPanels.h"

#include <string>

#include "audio/SliderVolumeUpdate.h"
#include "effects/GetSliderValueToText.h"
#include "effects/UIMoverImage.h"
#include "effects/UISpritesAnimation.h"
#include "effects/VersionText.h"
#include "menu/MenuCameraMovement.h"
#include "menu/MenuManager.h"
#include "menu/StatisticsBoard.h"
#include "menu/SteeringDirectionText.h"
#include "menu/UIFlipImage.h"
#include "menu/UIRotatorImage.h"
#include "persistence/GameData.h"
#include "persistence/StatisticsFields.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ui/Slider.h"
#include "scenes/CubeBadge.h"
#include "scenes/MenuArt.h"
#include "scenes/Palette.h"
#include "scenes/UiKit.h"
#include "scenes/tuning/MenuTuning.h"

namespace scenes {
namespace {

namespace p = palette;
using ui::Place;

// Callers build on the returned image's object, so the content's places are relative to the card
// and not to the panel.
eng::Image& card(eng::Scene& scene, eng::GameObject& parent, const std::string& name, const Place& place) {
    eng::Image& c = ui::panel(scene, parent, name, place, p::panel, 48);
    c.outlineColor = p::panelEdge;
    c.outlineWidth = 4;
    c.shadowColor = p::shadow;
    c.shadowOffset = {0, -12};
    return c;
}

// Only the text's alignment is fixed here; the pivot in `place` decides which edge the offset
// refers to. Most callers pass pivot x 0, while the percent sign and the version number are hung
// by their right edge.
eng::Text& leftLabel(eng::Scene& scene, eng::GameObject& parent, const std::string& name, const Place& place,
                     const std::string& text, float size, eng::Color color) {
    eng::Text& l = ui::label(scene, parent, name, place, text, size, color);
    l.alignment = eng::TextAlign::Left;
    l.shrinkToFit = true;
    return l;
}

void title(eng::Scene& scene, eng::GameObject& panel, const std::string& text) {
    ui::label(scene, panel, "Panel Title", {{0.5f, 1}, {0, -200}, {1000, 150}}, text, 110, p::textLight);
}

// References to two objects that the scene owns. The icon is handed back as well so that a caller
// can animate it apart from the button, as the steering card does.
struct IconButton {
    eng::Button& button;
    eng::Image& icon;
};

// A button with an icon left of its caption.
IconButton iconButton(eng::Scene& scene, eng::GameObject& parent, const std::string& name, const Place& place,
                      const std::string& caption, eng::Color color, eng::SpritePtr icon,
                      std::function<void()> onClick) {
    // The button gets an empty caption because its own label, added below, has to stand right of
    // the icon. All inner sizes follow from the height: at 370 by 130 the icon covers x 39 to 104
    // and the label 117 to 344, so they never meet.
    eng::Button& b = ui::button(scene, parent, name, place, "", color, std::move(onClick));
    const float h = place.size.y;
    eng::Image& image = ui::picture(scene, b.gameObject(), name + " Icon",
                                    {{0, 0.5f}, {h * 0.55f, 0}, {h * 0.5f, h * 0.5f}}, std::move(icon));
    // A size every caption of the menu fits at, so neighbouring buttons match.
    eng::Text& label =
        ui::label(scene, b.gameObject(), name + " Label", {{0.5f, 0.5f}, {h * 0.35f, 4}, {place.size.x - h * 1.1f, h}},
                  caption, h * 0.36f, p::textLight);
    label.shrinkToFit = true;
    return {b, image};
}

// A press that clicks, then does `action`.
std::function<void()> clicking(game::MenuManager* menu, std::function<void()> action) {
    // The closure owns the action and a copy of the menu pointer, so nothing in it depends on the
    // caller's variables. The sound is asked for first, before an action such as launchPlayScene
    // or QuitGame runs.
    return [menu, action = std::move(action)] {
        menu->PlayButtonSound();
        action();
    };
}

eng::Button& backButton(eng::Scene& scene, eng::GameObject& panel, const MenuWiring& wiring) {
    // The pointers are copied out because `wiring` is a local of buildMenuScene and is gone by the
    // time a button is pressed. Capturing it by reference would leave the callback dangling.
    game::MenuManager* menu = wiring.menu;
    game::MenuCameraMovement* camera = wiring.camera;
    return ui::button(scene, panel, "Back Button", {{0.5f, 0}, {0, 200}, {420, 130}}, "Back", p::buttonBlue,
                      clicking(menu, [camera] { camera->MoveToCenter(); }));
}

// The finger that slides right and left, and the rocket that turns with it.
void steeringIllustration(eng::Scene& scene, eng::GameObject& box, const MenuWiring& wiring) {
    const auto& t = tuning::menu;
    ui::panel(scene, box, "Finger Track", {{0.5f, 1}, {0, -190}, {520, 8}}, p::textMuted.withAlpha(0.35f), 4);
    // Two empty groups mark the ends of the track: it is 520 wide, so they lie 260 to each side of
    // its middle. The finger starts on the left one, and all of them share the height -190.
    eng::GameObject& from = ui::group(scene, box, "Finger Left", {{0.5f, 1}, {-260, -190}, {10, 10}});
    eng::GameObject& to = ui::group(scene, box, "Finger Right", {{0.5f, 1}, {260, -190}, {10, 10}});
    eng::Image& finger = ui::picture(scene, box, "Finger", {{0.5f, 1}, {-260, -190}, {96, 96}}, art::fingerMark());
    auto& mover = box.addComponent<game::UIMoverImage>();
    mover.object_to_move = &finger.gameObject();
    mover.left_anchor = &from;
    mover.right_anchor = &to;
    mover.duration = t.swingSeconds;

    eng::Image& rocket =
        ui::picture(scene, box, "Steering Rocket", {{0.5f, 0.5f}, {0, 45}, {200, 300}}, art::steeringRocket());
    // Hung from the nozzle, and short enough to stay clear of the caption below at any swing.
    eng::Image& flame = ui::picture(scene, rocket.gameObject(), "Steering Flame",
                                    {{0.5f, 0}, {0, 46}, {64, 84}, {0.5f, 1}}, art::flameFrames().front());
    // The flame is a child of the rocket picture, so it turns with it. Its top edge is 46 above
    // the rocket's bottom edge and it is 84 high, so 38 units show below. The first frame is only
    // the starting picture for the flip-book.
    auto& flicker = flame.gameObject().addComponent<game::UISpritesAnimation>();
    flicker.sprites = art::flameFrames();
    flicker.duration = t.flameSeconds;
    auto& swing = box.addComponent<game::UIRotatorImage>();
    swing.object_to_rotate = &rocket.gameObject();
    swing.rotation = t.swingDegrees;
    // The same time as the finger's mover, so that finger and rocket keep in step. Giving either
    // its own duration would let them drift apart.
    swing.duration = t.swingSeconds;
    wiring.menu->options_rocket_controls_rocket_image = &swing;
}

void steeringCard(eng::Scene& scene, eng::GameObject& panel, const MenuWiring& wiring) {
    eng::GameObject& box = card(scene, panel, "Steering Card", {{0.5f, 0.5f}, {0, 210}, {920, 860}}).gameObject();
    ui::label(scene, box, "Steering Title", {{0.5f, 1}, {0, -80}, {800, 90}}, "Steering", 66, p::textLight);
    steeringIllustration(scene, box, wiring);

    // Starts empty, because SteeringDirectionText supplies the words. Shrinking keeps a longer
    // wording inside the 860 units, within the card's 920.
    eng::Text& words =
        ui::label(scene, box, "Steering Direction", {{0.5f, 0}, {0, 255}, {860, 70}}, "", 46, p::accentWarm);
    words.shrinkToFit = true;
    box.addComponent<game::SteeringDirectionText>().text = &words;

    game::MenuManager* menu = wiring.menu;
    // The switch plays its own click.
    IconButton flip =
        iconButton(scene, box, "Switch Direction Button", {{0.5f, 0}, {0, 115}, {700, 130}}, "Switch direction",
                   p::buttonBlue, art::turnArrow(), [menu] { menu->OptionsFlipRocketControls(); });
    // Only the icon's object is mirrored. Flipping the button itself would turn its caption into
    // mirror writing as well.
    auto& mirror = flip.button.gameObject().addComponent<game::UIFlipImage>();
    mirror.image = &flip.icon.gameObject();
    menu->options_rocket_controls_button_image = &mirror;
}

void volumeCard(eng::Scene& scene, eng::GameObject& panel, const MenuWiring& wiring) {
    eng::GameObject& box = card(scene, panel, "Volume Card", {{0.5f, 0.5f}, {0, -420}, {920, 300}}).gameObject();
    leftLabel(scene, box, "Volume Title", {{0, 1}, {50, -75}, {520, 80}, {0, 0.5f}}, "Master volume", 56, p::textLight);
    eng::Text& percent =
        ui::label(scene, box, "Volume Percent", {{1, 1}, {-105, -75}, {220, 80}, {1, 0.5f}}, "", 60, p::accentWarm);
    // Right alignment keeps the last digit beside the separate percent sign, whether the number
    // has one digit or three.
    percent.alignment = eng::TextAlign::Right;
    leftLabel(scene, box, "Volume Percent Sign", {{1, 1}, {-50, -75}, {60, 80}, {1, 0.5f}}, "%", 48, p::accentWarm);

    eng::GameObject& track = ui::group(scene, box, "Volume Slider", {{0.5f, 0}, {0, 95}, {800, 80}});
    auto& slider = track.addComponent<eng::Slider>();
    // The slider works in fractions from 0 to 1, while the label beside it is meant for percent;
    // GetSliderValueToText, added below, links the two.
    slider.minValue = 0;
    slider.maxValue = 1;
    slider.trackThickness = 24;
    slider.knobRadius = 38;
    slider.fillColor = p::accent;
    slider.backgroundColor = p::spaceDeep;
    game::MenuManager* menu = wiring.menu;
    // The menu hears both ends of a drag, the press and the release, in addition to getting the
    // slider itself below.
    slider.onPointerDown.add([menu](const eng::PointerEvent&) { menu->VolumeSliderPressed(); });
    slider.onPointerUp.add([menu](const eng::PointerEvent&) { menu->VolumeSliderReleased(); });
    auto& link = track.addComponent<game::SliderVolumeUpdate>();
    link.slider = &slider;
    // The link starts switched off and is then handed to the menu as `volume_updater`. Leaving it
    // enabled would let it act before the player has touched the slider.
    link.setEnabled(false);
    menu->volume_updater = &link;
    auto& shown = percent.gameObject().addComponent<game::GetSliderValueToText>();
    shown.slider = &slider;
    shown.text = &percent;
    menu->volume_slider = &slider;
}

} // namespace

void buildMainPanel(eng::Scene& scene, eng::GameObject& panel, const MenuWiring& wiring) {
    ui::label(scene, panel, "Title", {{0.5f, 1}, {0, -290}, {1000, 230}}, "SKYHOP", 200, p::textLight);
    ui::label(scene, panel, "Subtitle", {{0.5f, 1}, {0, -445}, {1000, 80}}, "Land gently. Hop farther.", 54,
              p::textMuted);

    eng::Image& badge = ui::panel(scene, panel, "Best Badge", {{0.5f, 0.5f}, {0, -130}, {440, 110}}, p::panel, 55);
    badge.outlineColor = p::panelEdge;
    badge.outlineWidth = 3;
    leftLabel(scene, badge.gameObject(), "Best Caption", {{0, 0.5f}, {50, 2}, {200, 80}, {0, 0.5f}}, "BEST", 48,
              p::textMuted);
    eng::Text& best = ui::label(scene, badge.gameObject(), "Best Value", {{1, 0.5f}, {-50, 2}, {170, 80}, {1, 0.5f}},
                                "0", 60, p::accentWarm);
    best.alignment = eng::TextAlign::Right;
    best.shrinkToFit = true; // a long best score stays clear of its caption
    // The board keeps a list of best-score texts because the value is shown twice: here and on the
    // statistics panel, which appends its own.
    wiring.statistics->best_score.emplace_back(&best);
    // A returning player sees what they have to spend before a run, as in it.
    wiring.statistics->cube_balance.emplace_back(&addCubeBadge(scene, panel, {-170, -100}));

    game::MenuManager* menu = wiring.menu;
    game::MenuCameraMovement* camera = wiring.camera;
    ui::button(scene, panel, "Play Button", {{0.5f, 0}, {0, 600}, {640, 180}}, "PLAY", p::accent,
               clicking(menu, [menu] { menu->launchPlayScene(); }));
    // The two buttons are 370 wide and centred 195 to each side, so 20 units stay between them.
    // Each sends the camera to the side where its panel lies: options left, statistics right.
    iconButton(scene, panel, "Options Button", {{0.5f, 0}, {-195, 420}, {370, 130}}, "Options", p::buttonBlue,
               art::gearIcon(), clicking(menu, [camera] { camera->MoveToLeft(); }));
    iconButton(scene, panel, "Statistics Button", {{0.5f, 0}, {195, 420}, {370, 130}}, "Stats", p::buttonBlue,
               art::chartIcon(), clicking(menu, [camera] { camera->MoveToRight(); }));
    // Quit exists only where the engine can quit. It is the lowest button of the column, so
    // leaving it out moves nothing else.
    if (eng::Engine::current().canQuit()) {
        eng::Button& quit = ui::button(scene, panel, "Quit Button", {{0.5f, 0}, {0, 250}, {320, 110}}, "Quit",
                                       p::spaceMid, clicking(menu, [menu] { menu->QuitGame(); }));
        // ui::button returns the Button, but the outline belongs to the Image on the same object.
        // The edge sets this dark button off from the dark background.
        auto* face = quit.gameObject().getComponent<eng::Image>();
        face->outlineColor = p::panelEdge;
        face->outlineWidth = 3;
    }

    eng::Text& caption = ui::label(scene, panel, "Version Caption", {{1, 0}, {-150, 50}, {240, 56}, {1, 0}}, "Version",
                                   34, p::textMuted);
    // The caption's right edge is 150 from the panel's right side and the number's box begins at
    // 140. With the caption aligned right and the number left, the 10 units between them stay the
    // same for any version text.
    caption.alignment = eng::TextAlign::Right;
    eng::Text& version =
        leftLabel(scene, panel, "Version", {{1, 0}, {-30, 50}, {110, 56}, {1, 0}}, "", 34, p::textMuted);
    version.gameObject().addComponent<game::VersionText>();
}

void buildOptionsPanel(eng::Scene& scene, eng::GameObject& panel, const MenuWiring& wiring) {
    title(scene, panel, "Options");
    steeringCard(scene, panel, wiring);
    // Both cards are placed from the panel's middle: steering covers 640 down to -220 and volume
    // -270 down to -570. Making either taller eats into the 50 units between them.
    volumeCard(scene, panel, wiring);
    backButton(scene, panel, wiring);
}

void buildStatisticsPanel(eng::Scene& scene, eng::GameObject& panel, const MenuWiring& wiring) {
    title(scene, panel, "Statistics");
    game::StatisticsBoard& board = *wiring.statistics;

    // Distances from the panel's top: this card covers 310 to 530, the counters card 560 to 1460,
    // and the hint's box starts at 1468. A change in one height has to be carried on to everything
    // below it.
    eng::GameObject& bestCard = card(scene, panel, "Best Score Card", {{0.5f, 1}, {0, -420}, {920, 220}}).gameObject();
    ui::label(scene, bestCard, "Best Score Caption", {{0.5f, 1}, {0, -55}, {800, 60}}, "Best score", 46, p::textMuted);
    eng::Text& best =
        ui::label(scene, bestCard, "Best Score Value", {{0.5f, 0}, {0, 75}, {800, 120}}, "0", 100, p::accentWarm);
    board.best_score.emplace_back(&best);

    // The card has room for ten rows of this height plus 30 units above and below. The 10 in its
    // size is not derived from the number of statistics, so a further field needs it raised.
    constexpr float kRow = 84;
    eng::GameObject& list =
        card(scene, panel, "Counters Card", {{0.5f, 1}, {0, -560}, {920, kRow * 10 + 60}, {0.5f, 1}}).gameObject();
    int row = 0;
    // Serves only to walk the field names; the visitor ignores the values, and the labels show "0"
    // until the board writes to them.
    game::GameData zero;
    game::forEachStatistic(zero, [&](const char* field, std::int32_t) {
        // The middle of the row, measured down from the card's top. Row 0 gives -30 - 84 * 0.5 =
        // -72, row 1 gives -156 and row 9 gives -828, whose lower edge at -870 leaves the 30 units
        // of margin.
        const float y = -30 - kRow * (row + 0.5f);
        // Rows 0, 2, 4 and so on get a shade. It is 6 units lower than the row, which leaves 3
        // free above and below.
        if (row % 2 == 0)
            ui::panel(scene, list, std::string("Row Shade ") + field, {{0.5f, 1}, {0, y}, {860, kRow - 6}},
                      p::panelEdge.withAlpha(0.16f), 20);
        leftLabel(scene, list, std::string(field) + " Title", {{0, 1}, {60, y}, {620, 64}, {0, 0.5f}},
                  game::StatisticsBoard::counterTitle(field), 42, p::textLight);
        eng::Text& value = ui::label(scene, list, std::string(field) + " Value",
                                     {{1, 1}, {-60, y}, {200, 64}, {1, 0.5f}}, "0", 46, p::accentWarm);
        value.alignment = eng::TextAlign::Right;
        // The slot is the order of the visit, so `values` needs a place for each visited field,
        // and reordering the fields reorders both the rows and the slots.
        board.values[static_cast<size_t>(row)] = &value;
        ++row;
    });

    eng::Text& hint = ui::label(scene, panel, "No Record Hint", {{0.5f, 1}, {0, -1500}, {900, 64}},
                                "Fly a run to start your record.", 40, p::textMuted);
    // The board receives the whole object, not the text, as the wording is fixed here.
    board.no_record_hint = &hint.gameObject();
    backButton(scene, panel, wiring);
}

} // namespace scenes
