// Interface input and widgets: clicks from injected touches, what blocks and
// what passes touches, the over-interface flag, sliders, the touch surface,
// state tints and text layout.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "RecordingBackend.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TouchSurface.h"
#include "platform/ui/UiRect.h"

using namespace eng;

namespace {

// Each test builds its own Engine and one main canvas. Widgets are placed in canvas units from the
// centre, px() turns those points into screen pixels for the injected touches, and the tests run
// frame() before they read what the listeners recorded. Listeners capture locals of the test by
// reference, so those locals have to outlive the events.
class UiTest : public ::testing::Test {
protected:
    // Has to stay declared before `scene` and `input`: members are initialised in declaration
    // order, and both references are taken from it.
    Engine engine;
    Scene& scene = engine.scene();
    Input& input = engine.input();
    GameObject* ui = nullptr;

    void SetUp() override { ui = &makeCanvas("Canvas"); }

    // Canvases made with a higher `order` are hit first; the main canvas keeps the default 0,
    // which the popup test goes above with 5 and below with -5.
    GameObject& makeCanvas(const char* name, int order = 0) {
        GameObject& o = scene.createObject(name);
        o.addComponent<Canvas>().sortingOrder = order;
        return o;
    }
    // An object with a rect centred on `at` (canvas units) under `parent`.
    GameObject& widget(const char* name, Transform& parent, Vec2 at, Vec2 size) {
        // Siblings stack in creation order, so a widget made later under the same parent covers an
        // earlier one.
        GameObject& o = scene.createObject(name, &parent);
        auto& r = o.addComponent<UiRect>();
        r.size = size;
        r.setAnchoredPosition(at);
        return o;
    }
    // A wrapped label of font size 50 in a rect of `size`, in the middle of the canvas.
    Text& wrappedLabel(const char* name, Vec2 size, const char* text) {
        auto& label = widget(name, ui->transform(), {0, 0}, size).addComponent<Text>();
        label.text = text;
        label.fontSize = 50;
        label.wrap = true;
        return label;
    }
    // Without `parent` the button goes on the main canvas; pass one to put it under a CanvasGroup
    // or another canvas. The default size reaches 150 units to each side of `at` and 60 up and
    // down, which the tap points in the tests rely on.
    Button& button(const char* name, Vec2 at, Vec2 size = {300, 120}, Transform* parent = nullptr) {
        scene.beginConstruction();
        GameObject& o = widget(name, parent ? *parent : ui->transform(), at, size);
        o.addComponent<Image>().shape = ImageShape::RoundedRect;
        auto& b = o.addComponent<Button>();
        scene.endConstruction();
        return b;
    }
    // Canvas point to screen pixel (1080 x 1920 output, reference scale).
    static Vec2 px(Vec2 canvas) { return {540 + canvas.x, 960 - canvas.y}; }
    void frame() { engine.frame(1.0 / 60.0); }
    // Runs a frame after each step, so that press, move and release are handled one by one. `down`
    // and `up` may differ, to press on a widget and let go elsewhere. The finger is lifted at the
    // end, so the next tap can use the same id.
    void tap(Vec2 down, Vec2 up, int id = 1) {
        input.injectTouchDown(id, px(down));
        frame();
        input.injectTouchMove(id, px(up));
        frame();
        input.injectTouchUp(id, px(up));
        frame();
    }
};

struct Counts {
    int clicks = 0, downs = 0, ups = 0;
    // The listeners keep `this`, so a Counts must not be moved or go out of scope while its button
    // can still raise events.
    void watch(Button& b) {
        b.onClick.add([this] { ++clicks; });
        b.onPointerDown.add([this](const PointerEvent&) { ++downs; });
        b.onPointerUp.add([this](const PointerEvent&) { ++ups; });
    }
};

TEST_F(UiTest, ButtonClicksOnlyWhenPressedAndReleasedOnItWhileItTakesInput) {
    struct Case {
        const char* what;
        // On a 300 x 120 button at the centre, (-100, 40) is still inside and (400, 10) is
        // outside.
        Vec2 down, up;
        bool interactable, active, groupInteractable;
        // The up belongs to the button that got the down: released outside, it still reports 1
        // down and 1 up but no click, while a press begun elsewhere gives it nothing even when let
        // go on it.
        int clicks, downs, ups;
    } cases[] = {
        {"press and release on it", {10, 10}, {-100, 40}, true, true, true, 1, 1, 1},
        {"released outside", {10, 10}, {400, 10}, true, true, true, 0, 1, 1},
        {"pressed outside", {400, 10}, {10, 10}, true, true, true, 0, 0, 0},
        {"not interactable", {10, 10}, {10, 10}, false, true, true, 0, 0, 0},
        {"inactive", {10, 10}, {10, 10}, true, false, true, 0, 0, 0},
        {"group not interactable", {10, 10}, {10, 10}, true, true, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The holder has no image of its own; it is there to put a CanvasGroup above the button,
        // so that the group's switch can be tried apart from the button's own.
        GameObject& holder = widget("Holder", ui->transform(), {0, 0}, {1080, 1920});
        auto& group = holder.addComponent<CanvasGroup>();
        group.interactable = c.groupInteractable;
        Button& b = button("Play", {0, 0}, {300, 120}, &holder.transform());
        b.interactable = c.interactable;
        b.gameObject().setActive(c.active);
        Counts n;
        n.watch(b);
        tap(c.down, c.up);
        EXPECT_EQ(n.clicks, c.clicks) << c.what;
        EXPECT_EQ(n.downs, c.downs) << c.what;
        EXPECT_EQ(n.ups, c.ups) << c.what;
        // Removes this case's button and group before the next case puts a new button at the same
        // spot, where a leftover could take the touch. `n` is still alive here, as its listeners
        // need.
        scene.destroy(holder);
        frame();
    }
}

TEST_F(UiTest, ClickListenersRunInOrderAndATapBetweenFramesCounts) {
    Button& b = button("Play", {0, 0});
    std::vector<std::string> calls;
    b.onClick.add([&] { calls.push_back("sound"); });
    b.onClick.add([&] { calls.push_back("load"); });
    // Down and up are injected with no frame between them, so the finger is already lifted when
    // the frame runs; the click must not be lost. The second frame below shows that the finished
    // touch is not handled again.
    input.injectTouchDown(Input::kMouseTouchId, px({0, 0}));
    input.injectTouchUp(Input::kMouseTouchId, px({0, 0}));
    frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"sound", "load"}));
    frame();
    EXPECT_EQ(calls.size(), 2u) << "one tap, one click";
}

TEST_F(UiTest, TheTopmostElementTakesTheTouch) {
    Button& below = button("Below", {0, 0});
    Button& above = button("Above", {0, 0});
    Counts nb, na;
    nb.watch(below);
    na.watch(above);
    tap({0, 0}, {0, 0});
    EXPECT_EQ(na.clicks, 1) << "the later sibling is drawn on top and hit first";
    EXPECT_EQ(nb.clicks, 0);

    // The group sits on the upper button itself and takes it out of the hit test, so the same tap
    // now reaches the button below.
    above.gameObject().addComponent<CanvasGroup>().blocksRaycasts = false;
    tap({0, 0}, {0, 0});
    EXPECT_EQ(nb.clicks, 1) << "a non-blocking group lets touches through";

    // A plain panel over the button swallows the touch.
    widget("Panel", ui->transform(), {0, 0}, {800, 800}).addComponent<Image>();
    tap({0, 0}, {0, 0});
    // Still 1 from the tap before: an image without any listener is enough to stop a touch.
    EXPECT_EQ(nb.clicks, 1);

    // A higher canvas wins even when it was made first... or last.
    GameObject& popup = makeCanvas("Popup", 5);
    Button& ok = button("Ok", {0, 0}, {300, 120}, &popup.transform());
    Counts no;
    no.watch(ok);
    tap({0, 0}, {0, 0});
    EXPECT_EQ(no.clicks, 1);
    // The order is changed on a live canvas and has to count from the next tap on. At -5 the popup
    // lies below the main canvas (order 0), whose 800 x 800 panel covers the tapped point.
    popup.getComponent<Canvas>()->sortingOrder = -5;
    tap({0, 0}, {0, 0});
    EXPECT_EQ(no.clicks, 1) << "now under the main canvas's panel";
}

TEST_F(UiTest, TouchesStartingOnTheInterfaceAreFlagged) {
    Button& b = button("Pause", {0, 600});
    GameObject& label = widget("Score", ui->transform(), {0, -600}, {400, 100});
    label.addComponent<Text>().text = "12";
    Button& hidden = button("Hidden", {-300, 0});
    hidden.gameObject().setActive(false);
    GameObject& surfaceObj = scene.createObject("Controls", &ui->transform());
    // The surface is made last and would lie over the button and the label; as first sibling it
    // lies beneath them and gets only the touches they leave.
    surfaceObj.transform().setAsFirstSibling();
    auto& surface = surfaceObj.addComponent<TouchSurface>();
    (void)b;

    struct Case {
        const char* what;
        Vec2 at;
        // `marks` is what the surface is set to, `over` the flag expected on the touch. A label
        // does not raise the flag, and the surface raises it only when told to mark its touches.
        bool marks;
        bool over;
    } cases[] = {
        {"on a button", {0, 600}, false, true},
        {"on a label", {0, -600}, false, false},
        {"where an inactive button is", {-300, 0}, false, false},
        {"on the pass-through surface", {300, 0}, false, false},
        {"on a surface that marks its touches", {300, 0}, true, true},
    };
    int id = 10;
    for (const Case& c : cases) {
        surface.marksTouchesOverUI = c.marks;
        input.injectTouchDown(id, px(c.at));
        // Read with no frame in between: the flag must already be right when the touch has just
        // been injected, for code that looks at it before the interface is updated.
        const Touch* t = input.touch(id);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->beganOverUI, c.over) << c.what;
        input.injectTouchUp(id, px(c.at));
        frame();
        // A new id for each case, so that the lookup cannot find the touch of the case before.
        ++id;
    }
}

TEST_F(UiTest, SliderFollowsTheFingerWhileInteractable) {
    scene.beginConstruction();
    GameObject& o = widget("Volume", ui->transform(), {0, 0}, {600, 60});
    auto& slider = o.addComponent<Slider>();
    scene.endConstruction();
    std::vector<float> seen;
    slider.onValueChanged.add([&](float v) { seen.push_back(v); });

    // The knob travels between the rounded ends: 30 units in from each side.
    input.injectTouchDown(1, px({-135, 0}));
    frame();
    // The knob's centre runs from -270 to 270, a travel of 540 units: (-135 + 270) / 540 = 0.25.
    EXPECT_NEAR(slider.value(), 0.25f, 1e-4);
    input.injectTouchMove(1, px({500, 300})); // off the slider: still dragging it
    frame();
    // x = 500 is past the right end at 270, so the value stops at 1; the height of the finger
    // plays no part once the drag has begun.
    EXPECT_FLOAT_EQ(slider.value(), 1);
    input.injectTouchMove(1, px({0, 0}));
    frame();
    EXPECT_NEAR(slider.value(), 0.5f, 1e-4);
    input.injectTouchUp(1, px({0, 0}));
    frame();
    // One notification for each change: 0.25, 1 and 0.5. Letting go where the finger already was
    // adds none.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_FLOAT_EQ(seen[1], 1);

    slider.minValue = 0;
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    tap({-100, 0}, {-100, 0});
    // 170 / 540 of 10 is 3.15, which whole numbers turn into 3.
    EXPECT_FLOAT_EQ(slider.value(), 3) << "(−100 + 270) / 540 of 10, rounded";

    // A gauge: touches do nothing, code still sets it (clamped) and notifies.
    slider.interactable = false;
    seen.clear();
    // If it took touches, this tap would set 10 (520 / 540 of 10 is 9.63, rounded), so an
    // unchanged 3 shows that it was ignored.
    tap({250, 0}, {250, 0});
    EXPECT_FLOAT_EQ(slider.value(), 3);
    slider.setValue(42);
    EXPECT_FLOAT_EQ(slider.value(), 10);
    slider.setValueWithoutNotify(4);
    // The listener gets the clamped 10, not the 42 that was asked for. Neither the ignored tap nor
    // the silent set to 4 leaves an entry.
    EXPECT_EQ(seen, (std::vector<float>{10}));
}

TEST_F(UiTest, TouchSurfaceReportsEveryFingerAndLeavesButtonsTheirs) {
    GameObject& surfaceObj = scene.createObject("Controls", &ui->transform());
    auto& surface = surfaceObj.addComponent<TouchSurface>();
    // Made after the surface, so it lies on top and takes the touches at its place.
    Button& pause = button("Pause", {0, 800});
    Counts np;
    np.watch(pause);
    std::vector<std::string> events;
    surface.onPointerDown.add([&](const PointerEvent& e) { events.push_back("down" + std::to_string(e.touchId)); });
    surface.onPointerUp.add([&](const PointerEvent& e) { events.push_back("up" + std::to_string(e.touchId)); });
    surface.onPointerClick.add([&](const PointerEvent& e) { events.push_back("click" + std::to_string(e.touchId)); });

    input.injectTouchDown(1, px({-200, -300}));
    frame();
    input.injectTouchDown(2, px({200, -300}));
    frame();
    EXPECT_EQ(surface.touchesDown(), 2);
    input.injectTouchUp(2, px({200, -300}));
    frame();
    input.injectTouchDown(3, px({0, 800})); // on the pause button
    // Finger 3 goes down and up within one frame while finger 1 is still held on the surface. It
    // belongs to the button alone, so no event of the surface names it.
    input.injectTouchUp(3, px({0, 800}));
    input.injectTouchUp(1, px({-200, -300}));
    frame();
    // Each finger gets its own down, up and click, with the up before the click, and finger 2 may
    // leave before finger 1 does.
    EXPECT_EQ(events, (std::vector<std::string>{"down1", "down2", "up2", "click2", "up1", "click1"}));
    EXPECT_EQ(np.clicks, 1);
    EXPECT_EQ(surface.touchesDown(), 0);
}

TEST_F(UiTest, EnterAndExitNameTheObjectUnderTheFinger) {
    Button& b = button("Shop", {0, 0});
    scene.beginConstruction();
    // The icon has no listeners. The touch hits it first, and the button above it in the hierarchy
    // gets the enter, with the icon as the hit object.
    widget("Icon", b.transform(), {0, 0}, {80, 80}).addComponent<Image>();
    scene.endConstruction();
    std::vector<std::string> events;
    b.onPointerEnter.add([&](const PointerEvent& e) {
        events.push_back("enter " + std::string(e.hitObject ? e.hitObject->name() : ""));
    });
    b.onPointerExit.add([&](const PointerEvent&) { events.push_back("exit"); });
    // The press starts off the button, so the enter can come only from a held finger moving onto
    // it.
    input.injectTouchDown(1, px({400, 400}));
    frame();
    input.injectTouchMove(1, px({0, 0}));
    frame();
    input.injectTouchMove(1, px({400, 400}));
    frame();
    input.injectTouchUp(1, px({400, 400}));
    frame();
    EXPECT_EQ(events, (std::vector<std::string>{"enter Icon", "exit"}));
}

TEST_F(UiTest, ButtonLooksPressedAndDisabledAndLetsGoWhenHidden) {
    scene.beginConstruction();
    Button& b = button("Retry", {0, 0});
    widget("Label", b.transform(), {0, 0}, {300, 120}).addComponent<Text>().text = "Retry";
    scene.endConstruction();
    Image& img = *b.gameObject().getComponent<Image>();
    img.color = Color::rgb(0x40c080);
    RecordingBackend backend;
    RenderSystem& rs = scene.system<RenderSystem>();
    // Renders and returns the colour of the single shape drawn. The label is recorded under
    // `texts`, so it does not add to `draws`; with nothing drawn, the default colour is returned
    // instead of indexing an empty list.
    auto drawn = [&] {
        rs.render(backend);
        EXPECT_EQ(backend.draws.size(), 1u);
        return backend.draws.empty() ? Color{} : backend.draws[0].color;
    };
    Color normal = drawn();
    input.injectTouchDown(1, px({0, 0}));
    frame();
    Color pressed = drawn();
    EXPECT_LT(pressed.g, normal.g) << "pressed is darker";

    int clicks = 0;
    b.onClick.add([&] { ++clicks; });
    b.gameObject().setActive(false); // hidden mid-press
    // Runs a frame with the button hidden and the finger still down, so the press has to be
    // dropped here and not at the release.
    frame();
    input.injectTouchUp(1, px({0, 0}));
    frame();
    b.gameObject().setActive(true);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(drawn(), normal) << "no press left behind";

    b.interactable = false;
    // No frame runs after the switch: the tint has to follow the button's state at render time.
    Color disabled = drawn();
    EXPECT_LT(disabled.a, normal.a);
    ASSERT_EQ(backend.texts.size(), 1u);
    EXPECT_LT(backend.texts[0].color.a, 1) << "the label fades with its button";
}

TEST_F(UiTest, LabelsWrapAndShrinkToTheirRect) {
    RecordingBackend backend; // 0.6 em per character, 1.17 em per line
    Text& label = wrappedLabel("Tutorial", {600, 400}, "Tap once, then touch and hold to fire the engine");
    scene.system<RenderSystem>().render(backend);
    ASSERT_EQ(backend.texts.size(), 1u);
    std::istringstream lines(backend.texts[0].text);
    std::string line, joined;
    int count = 0;
    while (std::getline(lines, line)) {
        // A character takes 0.6 * 50 = 30 units, so a line of 600 holds at most 20 of them.
        EXPECT_LE(line.size() * 0.6f * 50, 600.f) << line;
        joined += (count++ ? " " : "") + line;
        EXPECT_FALSE(line.empty());
    }
    EXPECT_GT(count, 1);
    // Lines joined with single spaces must give back the text, which shows that breaks replace
    // spaces only and no word is split or lost.
    EXPECT_EQ(joined, label.text);

    label.wrap = false;
    label.shrinkToFit = true;
    scene.system<RenderSystem>().render(backend);
    ASSERT_EQ(backend.texts.size(), 1u);
    EXPECT_EQ(backend.texts[0].text, label.text);
    float size = backend.texts[0].pixelSize;
    // On one line the 48 characters would take 48 * 30 = 1440 units at size 50; to fit into 600
    // the size has to come down to about 20.8.
    EXPECT_LT(size, 50);
    EXPECT_GE(size, label.minFontSize);
    EXPECT_LE(NullRenderBackend::estimateText(label.text, size).x, 600.5f);
}

TEST_F(UiTest, BalancedLabelsWrapIntoEvenLines) {
    RecordingBackend backend; // 0.6 em per character
    Text& label = wrappedLabel("Cause", {1000, 400}, "The hull hit a platform: land on the legs");
    auto drawn = [&] {
        scene.system<RenderSystem>().render(backend);
        // Anything but exactly one text gives a marker string, so the comparison fails with a
        // readable message.
        return backend.texts.size() == 1 ? backend.texts[0].text : std::string("(not one text)");
    };
    // 1000 units hold 33 characters. The first line has 32, and "the" would make it 36.
    EXPECT_EQ(drawn(), "The hull hit a platform: land on\nthe legs") << "greedy: a short last line";

    label.balanceLines = true;
    // Breaking after "platform:" gives 24 and 16 characters; one word earlier gives 14 and 26, one
    // later 29 and 11, so this break has the shortest longest line.
    EXPECT_EQ(drawn(), "The hull hit a platform:\nland on the legs") << "as many lines, of even length";

    label.text = "Hit a moon"; // fits on one line: nothing to balance
    EXPECT_EQ(drawn(), "Hit a moon");
}

} // namespace
