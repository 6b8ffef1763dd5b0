// Scene drawing: draw order in the world and on canvases, what is skipped,
// the camera's mapping, the canvas's scaling, procedural shapes and text.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "RecordingBackend.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

using namespace eng;

namespace {

// Tests find a draw in the recording by its colour, so things that must be told apart within one
// test need distinct colours.
const Color kRed = Color::rgb(0xff0000);
const Color kGreen = Color::rgb(0x00ff00);
const Color kBlue = Color::rgb(0x0000ff);

// GoogleTest builds a new fixture for each test, so no scene or recording carries over from one
// test to the next. Within a test, objects go into the scene, render() advances and draws it, and
// the checks read the backend or the camera and canvas mappings.
class RenderSceneTest : public ::testing::Test {
protected:
    Engine engine;
    // A reference into the engine, so engine has to be declared above it: members are initialised
    // in declaration order.
    Scene& scene = engine.scene();
    RecordingBackend backend;

    // World art needs this before render(), as the world is skipped when there is no camera. The
    // size is half the view's height in world units, so the default of 5 shows 10 units from top
    // to bottom.
    Camera& makeCamera(Vec3 at = {}, float size = 5) {
        GameObject& o = scene.createObject("Main Camera");
        o.setTag("MainCamera");
        o.transform().setPosition(at);
        auto& cam = o.addComponent<Camera>();
        cam.orthographicSize = size;
        return cam;
    }
    // The position moves the shape inside its object while the object itself stays where it was
    // created. The scene owns the object, so the returned reference is good only until that object
    // is destroyed.
    ShapeRenderer& square(const char* name, Color c, Vec2 at = {}, float side = 1) {
        auto& r = scene.createObject(name).addComponent<ShapeRenderer>();
        r.add(Shape::rect(at, {side, side}, c));
        return r;
    }
    // Returns the object and not the Canvas component, because callers mostly need its transform
    // as the parent for widgets.
    GameObject& canvas() {
        GameObject& o = scene.createObject("Canvas");
        o.addComponent<Canvas>();
        return o;
    }
    // An image widget: anchored at the parent's centre unless told otherwise.
    Image& image(const char* name, Transform& parent, Color c, Vec2 size, Vec2 offset = {}) {
        GameObject& o = scene.createObject(name, &parent);
        auto& rect = o.addComponent<UiRect>();
        // Size and offset are in canvas units, which match output pixels only when the canvas
        // scale is 1.
        rect.size = size;
        rect.setAnchoredPosition(offset);
        auto& img = o.addComponent<Image>();
        img.color = c;
        return img;
    }
    // Steps the engine before drawing, so changes made by a test go through a frame first. The
    // recording covers the latest render only, so indices and pointers taken from it must be
    // looked up again after another call.
    void render() {
        engine.frame(1.0 / 60.0);
        scene.system<RenderSystem>().render(backend);
    }
};

TEST_F(RenderSceneTest, WorldOrderIsLayerThenSortingOrderThenCreation) {
    struct Case {
        int layerA, orderA, layerB, orderB;
        bool aFirst;
    } cases[] = {
        {0, 0, 0, 0, true},   // ties: creation order
        {0, 5, 0, 0, false},  // higher sorting order on top
        {1, -9, 0, 9, false}, // layer beats sorting order
        {-1, 0, 0, 0, true},
    };
    makeCamera();
    for (const Case& c : cases) {
        ShapeRenderer& a = square("A", kRed);
        ShapeRenderer& b = square("B", kBlue);
        a.gameObject().setLayer(c.layerA);
        a.sortingOrder = c.orderA;
        b.gameObject().setLayer(c.layerB);
        b.sortingOrder = c.orderB;
        render();
        int ia = backend.indexOf(kRed), ib = backend.indexOf(kBlue);
        // A missing draw has index -1, which would pass for "drawn first" in the comparison below.
        // These two checks stop that. In the third case A's layer 1 beats B's order 9, so ia is
        // greater than ib and aFirst is false.
        ASSERT_GE(ia, 0);
        ASSERT_GE(ib, 0);
        EXPECT_EQ(ia < ib, c.aFirst) << "layers " << c.layerA << "/" << c.layerB << " orders " << c.orderA << "/"
                                     << c.orderB;
        // Each case reuses the same two colours, so the old pair has to go before the next one is
        // made, or indexOf could find a leftover square.
        scene.destroy(a.gameObject());
        scene.destroy(b.gameObject());
        engine.frame(1.0 / 60.0);
    }
}

TEST_F(RenderSceneTest, CanvasDrawsOverTheWorldInHierarchyOrder) {
    makeCamera();
    ShapeRenderer& world = square("World", kBlue);
    world.sortingOrder = 1000;
    GameObject& ui = canvas();
    Image& panel = image("Panel", ui.transform(), Color::rgb(0x202020), {600, 600});
    // Both children have the same size and centre, so they overlap completely and only their place
    // in the hierarchy decides which one shows.
    Image& first = image("First", panel.transform(), kRed, {200, 200});
    Image& second = image("Second", panel.transform(), kGreen, {200, 200});
    render();
    int iw = backend.indexOf(kBlue), ip = backend.indexOf(Color::rgb(0x202020));
    int ir = backend.indexOf(kRed), ig = backend.indexOf(kGreen);
    EXPECT_LT(iw, ip) << "the world comes first, whatever its sorting order";
    EXPECT_LT(ip, ir) << "a parent is drawn behind its children";
    EXPECT_LT(ir, ig) << "the first sibling is drawn behind";

    second.transform().setAsFirstSibling();
    render();
    // Looks both colours up anew, since ir and ig hold positions from the earlier render.
    EXPECT_LT(backend.indexOf(kGreen), backend.indexOf(kRed));
    (void)first;
}

TEST_F(RenderSceneTest, FirstSiblingEndsUpBehindOnScreen) {
    // A tenth of the 1080 by 1920 reference on each side, so the canvas scale is 0.1. The 400-unit
    // images become 40 by 40 pixels around the centre (54, 96), covering about x 34 to 74 and y 76
    // to 116.
    auto offscreen = SdlRenderBackend::createOffscreen({108, 192});
    if (!offscreen) GTEST_SKIP() << "no software renderer";
    GameObject& ui = canvas();
    Image& back = image("Back", ui.transform(), kRed, {400, 400});
    Image& front = image("Front", ui.transform(), kGreen, {400, 400});
    RenderSystem& rs = scene.system<RenderSystem>();
    // The fixture's render() draws into the recording backend, so the frame and the draw are
    // called by hand for the offscreen one.
    engine.frame(1.0 / 60.0);
    rs.render(*offscreen);
    Color centre = offscreen->readPixel(54, 96);
    EXPECT_GT(centre.g, 0.9f);
    EXPECT_LT(centre.r, 0.1f);

    front.transform().setAsFirstSibling();
    // No engine frame runs between the reorder and this draw, so the new sibling order has to be
    // picked up at draw time.
    rs.render(*offscreen);
    centre = offscreen->readPixel(54, 96);
    EXPECT_GT(centre.r, 0.9f);
    EXPECT_LT(centre.g, 0.1f);
    Color corner = offscreen->readPixel(2, 2);
    EXPECT_LT(corner.r + corner.g, 0.1f) << "outside the images the frame stays clear";
    (void)back;
}

TEST_F(RenderSceneTest, SkipsWhatIsInactiveDisabledTransparentOrDestroyed) {
    makeCamera();
    // Each of these objects is left out for a different reason and has its own colour, so a
    // failure names the rule that broke.
    square("Inactive", kRed).gameObject().setActive(false);
    square("Disabled", kGreen).setEnabled(false);
    square("Clear", Color::rgb(0x123456)).opacity = 0;
    ShapeRenderer& doomed = square("Doomed", Color::rgb(0x654321));
    // The object stays at the origin and the shape sits 100 units to its right. Half the view's
    // width is 5 * 1080 / 1920 = 2.8125 units, so the square is far outside.
    square("Offscreen", Color::rgb(0xabcdef), {100, 0});
    GameObject& ui = canvas();
    GameObject& hidden = scene.createObject("Hidden", &ui.transform());
    hidden.addComponent<UiRect>();
    image("UnderHidden", hidden.transform(), kBlue, {100, 100});
    // Only the parent is switched off. The blue image below it stays active itself and must vanish
    // because of its parent.
    hidden.setActive(false);
    GameObject& faded = scene.createObject("Faded", &ui.transform());
    faded.addComponent<UiRect>();
    faded.addComponent<CanvasGroup>().alpha = 0.5f;
    Image& half = image("Half", faded.transform(), Color::rgb(0xffff00), {100, 100});
    half.opacity = 0.5f;

    render();
    for (Color c : {kRed, kGreen, Color::rgb(0x123456), kBlue, Color::rgb(0xabcdef)})
        EXPECT_EQ(backend.indexOf(c), -1) << c.r << "," << c.g << "," << c.b;
    // The doomed square has to show up now, or its absence after the destroy would prove nothing.
    ASSERT_NE(backend.find(Color::rgb(0x654321)), nullptr);
    const auto* yellow = backend.find(Color::rgb(0xffff00));
    ASSERT_NE(yellow, nullptr);
    EXPECT_NEAR(yellow->maxAlpha, 0.25f, 0.01f) << "group alpha times own opacity";

    scene.destroy(doomed.gameObject());
    render();
    EXPECT_EQ(backend.indexOf(Color::rgb(0x654321)), -1);
}

TEST_F(RenderSceneTest, CameraMapsWorldToScreenAndBack) {
    Camera& cam = makeCamera({3, -2}, 5);
    cam.backgroundColor = Color::rgb(0x102030);
    render();
    EXPECT_EQ(backend.clearColor, Color::rgb(0x102030));
    Vec2 c = cam.worldToScreen({3, -2});
    EXPECT_NEAR(c.x, 540, 1e-3);
    EXPECT_NEAR(c.y, 960, 1e-3);
    // The camera is at y = -2 and half the view is 5 units, so world y = 3 is the top edge. Screen
    // y runs downward, which makes that edge 0.
    Vec2 top = cam.worldToScreen({3, 3});
    EXPECT_NEAR(top.y, 0, 1e-3) << "orthographicSize is half the view height";
    // Half the width is 5 * 1080 / 1920 = 2.8125 units, so world x = 5.8125 is the right edge,
    // pixel 1080.
    Vec2 right = cam.worldToScreen({3 + 5 * 1080.f / 1920.f, -2});
    EXPECT_NEAR(right.x, 1080, 1e-2);

    cam.transform().setRotation(30);
    // The round trip runs with a turned camera, so it fails if the two directions don't undo each
    // other's rotation. The points include some outside the view, as the mapping isn't limited to
    // the screen.
    for (Vec2 p : {Vec2{0, 0}, Vec2{-4.5f, 7.25f}, Vec2{12, -3}}) {
        Vec3 back = cam.screenToWorld(cam.worldToScreen({p.x, p.y}));
        EXPECT_NEAR(back.x, p.x, 1e-3);
        EXPECT_NEAR(back.y, p.y, 1e-3);
    }
    // A point up the camera's turned "up" still lands straight above the centre.
    Vec2 up = cam.worldToScreen(Vec3{Vec2{3, -2} + Vec2{0, 5}.rotated(30)});
    // This holds only if the camera's rotation and Vec2::rotated turn the same way, which the
    // round trip above can't show.
    EXPECT_NEAR(up.x, 540, 1e-2);
    EXPECT_NEAR(up.y, 0, 1e-2);

    // A landscape output keeps the height in view and widens the width.
    cam.transform().setRotation(0);
    backend.size = {1920, 1080};
    // worldToScreen takes no output size, so a render with the new size must come before the
    // checks that depend on it.
    render();
    EXPECT_NEAR(cam.worldToScreen({3, 3}).y, 0, 1e-3);
    EXPECT_NEAR(cam.viewSize(backend.size).x, 10 * 1920.f / 1080.f, 1e-3);
}

TEST_F(RenderSceneTest, WithoutCameraTheWorldIsSkippedAndTheCanvasStillDrawn) {
    square("World", kRed);
    GameObject& ui = canvas();
    image("Panel", ui.transform(), kGreen, {100, 100});
    render();
    EXPECT_EQ(backend.indexOf(kRed), -1);
    EXPECT_NE(backend.indexOf(kGreen), -1);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(backend.clearColor, (Color{0, 0, 0, 1}));
}

TEST_F(RenderSceneTest, CanvasScalesFromTheReferenceToOtherOutputs) {
    constexpr ScreenMatchMode kExpand = ScreenMatchMode::Expand, kMatch = ScreenMatchMode::MatchWidthOrHeight;
    // Expand takes the smaller of width / 1080 and height / 1920: for 800 by 600 that is 0.3125
    // rather than 0.74. Matching blends the two ratios by the match value, 0 for width and 1 for
    // height. For 1920 by 1080 at 0.5 the ratios 1.78 and 0.5625 multiply to 1, so the blend gives
    // 1.
    struct Case {
        PixelSize output;
        ScreenMatchMode mode;
        float match;
        float scale; // output pixels per canvas unit
    } cases[] = {
        {{1080, 1920}, kExpand, 0, 1},
        {{540, 960}, kExpand, 0, 0.5f},
        {{1080, 2400}, kExpand, 0, 1},             // a taller phone: more room at top and bottom
        {{800, 600}, kExpand, 0, 600.f / 1920},    // landscape: the reference height fits, room at the sides
        {{1920, 1080}, kExpand, 0, 1080.f / 1920}, //
        {{1080, 1920}, kMatch, 0.5f, 1},
        {{540, 960}, kMatch, 0.5f, 0.5f},
        {{1080, 2400}, kMatch, 0, 1},             // matching width
        {{1080, 2400}, kMatch, 1, 2400.f / 1920}, // matching height
        {{1920, 1080}, kMatch, 0.5f, 1},          // log-blend of 1920/1080 and 1080/1920
    };
    GameObject& ui = canvas();
    Canvas& cv = *ui.getComponent<Canvas>();
    Image& corner = image("Corner", ui.transform(), kRed, {100, 100});
    UiRect& cr = *corner.gameObject().getComponent<UiRect>();
    // Anchor and pivot both name the top right corner, so the red image's corner sits exactly on
    // the output's corner at every scale, with no offset to work in.
    cr.setAnchor({1, 1});
    cr.pivot = {1, 1};
    Image& full = image("Full", ui.transform(), kGreen, {0, 0});
    // Stretched over its parent, the green image must reach all the output's edges in every case,
    // which ties the canvas size to the real pixels.
    full.gameObject().getComponent<UiRect>()->stretch();
    for (const Case& c : cases) {
        cv.screenMatchMode = c.mode;
        cv.matchWidthOrHeight = c.match;
        backend.size = c.output;
        render();
        float w = float(c.output.w), h = float(c.output.h);
        EXPECT_NEAR(cv.scaleFactor(c.output), c.scale, 1e-4) << c.output.w << "x" << c.output.h;
        EXPECT_NEAR(cv.size(c.output).x * c.scale, w, 1e-2);
        const auto* red = backend.find(kRed);
        const auto* green = backend.find(kGreen);
        ASSERT_TRUE(red && green);
        // Soft edges reach a pixel past the outline.
        EXPECT_NEAR(red->max.x, w, 1.5f);
        EXPECT_NEAR(red->min.y, 0, 1.5f);
        // Allows 1.5 pixels of soft edge on each of the two sides, hence 3.
        EXPECT_NEAR(red->max.x - red->min.x, 100 * c.scale, 3);
        EXPECT_NEAR(green->min.x, 0, 1.5f);
        EXPECT_NEAR(green->max.y, h, 1.5f);
        // Screen and canvas points agree with the drawing.
        Vec2 topRight = cv.canvasToScreen(cv.size() * 0.5f);
        // Canvas points are measured from the centre with y up, so half the size is the top right
        // corner, which is (w, 0) on screen.
        EXPECT_NEAR(topRight.x, w, 1e-2);
        EXPECT_NEAR(topRight.y, 0, 1e-2);
        // Matching can cut the reference area: at 1920 by 1080 with match 0.5 the scale is 1, so
        // the canvas is only 1080 units high instead of 1920.
        if (c.mode == kExpand) {
            EXPECT_GE(cv.size(c.output).x, cv.referenceResolution.x - 0.01f) << "the whole reference area is in view";
            EXPECT_GE(cv.size(c.output).y, cv.referenceResolution.y - 0.01f);
        }
    }
}

TEST_F(RenderSceneTest, ShapesAreTintedBatchedByBlendAndCulled) {
    makeCamera();
    auto& art = scene.createObject("Art").addComponent<ShapeRenderer>();
    // The order of the parts sets the number of calls: circle and rounded rectangle blend as
    // alpha, the glow adds, and the ring is alpha again, which makes three runs.
    art.add(Shape::circle({0, 0}, 0.5f, Color{1, 1, 1, 1}))
        .add(Shape::roundedRect({0, 0}, {1, 0.5f}, 0.1f, Color{1, 1, 1, 1}))
        .add(Shape::glow({0, 0}, 1, Color{1, 0.5f, 0, 1}))
        .add(Shape::ring({0, 0}, 1, 0.1f, Color{1, 1, 1, 1}));
    // The tint multiplies each part's own colour, so white parts come out blue at half opacity.
    art.color = Color{0, 0, 1, 0.5f};
    render();
    ASSERT_EQ(backend.draws.size(), 3u) << "alpha shapes share a call until a blend change";
    EXPECT_EQ(backend.draws[0].blend, BlendMode::Alpha);
    EXPECT_EQ(backend.draws[1].blend, BlendMode::Add);
    EXPECT_EQ(backend.draws[2].blend, BlendMode::Alpha);
    EXPECT_TRUE(RecordingBackend::sameRgb(backend.draws[0].color, kBlue));
    EXPECT_NEAR(backend.draws[0].maxAlpha, 0.5f, 1e-4);

    // Index 2 is the glow. Without it the remaining alpha parts are neighbours, and three calls
    // become one.
    art.shapes[2].visible = false;
    render();
    EXPECT_EQ(backend.draws.size(), 1u) << "an invisible part drops out";

    art.transform().setPosition({50, 0});
    render();
    EXPECT_TRUE(backend.draws.empty()) << "off screen: nothing is tessellated";

    // Art that changes while it is off screen is measured again.
    art.color = Color{1, 1, 1, 1};
    // This small circle is drawn once while off screen, so that its extent may already be known
    // when the radius changes below.
    art.shapes = {Shape::circle({0, 0}, 0.5f, kGreen)};
    render();
    EXPECT_TRUE(backend.draws.empty());
    // Centred at x = 50, the circle now spans -10 to 110 and covers the view. The field is changed
    // in place, without replacing the shape, and the new extent must still be noticed.
    art.shapes[0].radius = 60; // now it reaches across the view
    render();
    EXPECT_EQ(backend.draws.size(), 1u) << "grown while off screen";
    // With the renderer's own shapes gone, the sprite alone can account for the next draw.
    art.shapes.clear();
    auto big = std::make_shared<Sprite>();
    big->shapes.push_back(Shape::circle({0, 0}, 60, kRed));
    art.sprite = big;
    render();
    ASSERT_EQ(backend.draws.size(), 1u) << "a new sprite is measured too";
    EXPECT_TRUE(RecordingBackend::sameRgb(backend.draws[0].color, kRed));
}

TEST_F(RenderSceneTest, TextFollowsCanvasScaleAlignmentAndTransform) {
    backend.size = {540, 960};
    GameObject& ui = canvas();
    GameObject& o = scene.createObject("Label", &ui.transform());
    auto& rect = o.addComponent<UiRect>();
    rect.size = {400, 100};
    auto& label = o.addComponent<Text>();
    label.text = "Score";
    label.fontSize = 60;
    label.alignment = TextAlign::TopLeft;
    // A visible shadow adds a text draw of its own beneath the label, so the label is entry 1 and
    // the last one in the list.
    label.shadowColor = Color{0, 0, 0, 0.5f};
    render();
    ASSERT_EQ(backend.texts.size(), 2u) << "shadow, then the text";
    const auto& t = backend.texts[1];
    EXPECT_EQ(t.text, "Score");
    EXPECT_NEAR(t.pixelSize, 30, 1e-3);
    // The rect is centred on the 540 by 960 output at (270, 480). At half scale its 400 by 100
    // units cover 200 by 50 pixels, so the top left corner is at (170, 455).
    EXPECT_NEAR(t.anchor.x, 270 - 100, 1e-3); // rect's left edge, half scale
    EXPECT_NEAR(t.anchor.y, 480 - 25, 1e-3);  // its top edge
    EXPECT_EQ(t.pivot, (Vec2{0, 0}));

    o.transform().setLocalRotation(90);
    // The object's scale multiplies the canvas scale: 60 * 0.5 * 2 gives 60 pixels.
    o.transform().setLocalScale({2, 2, 1});
    render();
    EXPECT_NEAR(backend.texts.back().rotation, 90, 1e-3);
    EXPECT_NEAR(backend.texts.back().pixelSize, 60, 1e-3);

    o.transform().setLocalScale({0, 0, 1});
    render();
    EXPECT_TRUE(backend.texts.empty()) << "a label scaled to nothing draws nothing";
}

TEST_F(RenderSceneTest, WorldTextSitsOnItsObject) {
    Camera& cam = makeCamera();
    auto& t = scene.createObject("Sign").addComponent<TextRenderer>();
    t.text = "+1";
    t.fontSize = 0.5f;
    t.transform().setPosition({1, 2});
    render();
    ASSERT_EQ(backend.texts.size(), 1u);
    Vec2 at = cam.worldToScreen({1, 2});
    EXPECT_NEAR(backend.texts[0].anchor.x, at.x, 1e-3);
    EXPECT_NEAR(backend.texts[0].anchor.y, at.y, 1e-3);
    // The view is 10 units high on 1920 pixels, so a unit is 192 pixels and the half-unit font is
    // 96. The sign's anchor lands at (732, 576).
    EXPECT_NEAR(backend.texts[0].pixelSize, 0.5f * cam.pixelsPerUnit(backend.size), 1e-3);
}

} // namespace

// Art drawn frame after frame is copied from what it made before: after any
// change it must draw exactly what the same art drawn for the first time does.
TEST_F(RenderSceneTest, ArtDrawnAgainMatchesArtDrawnAfreshAfterEveryChange) {
    struct Case {
        const char* name;
        // The same function is applied to both the reused and the fresh set, so a change may
        // depend only on its arguments. A plain function pointer enforces this, as only lambdas
        // without captures convert to it.
        void (*change)(ShapeRenderer& art, Image& panel, Image& badge);
    };
    const Case cases[] = {
        {"nothing", [](ShapeRenderer&, Image&, Image&) {}},
        {"moved",
         [](ShapeRenderer& a, Image& p, Image& b) {
             a.transform().setPosition({1.25f, -0.5f, 0});
             p.gameObject().getComponent<UiRect>()->setAnchoredPosition({40, 30});
             b.gameObject().getComponent<UiRect>()->setAnchoredPosition({-60, 10});
         }},
        {"turned",
         [](ShapeRenderer& a, Image& p, Image&) {
             a.transform().setRotation(30);
             p.transform().setRotation(10);
         }},
        {"recoloured",
         [](ShapeRenderer& a, Image& p, Image& b) {
             a.shapes[0].color = kRed;
             p.color = kGreen;
             b.color = kRed;
         }},
        {"tinted and faded",
         [](ShapeRenderer& a, Image& p, Image&) {
             a.color = Color{0, 1, 0, 0.5f};
             p.shadowColor = Color{0, 0, 0, 0.6f};
             p.gradient = true;
         }},
        {"reshaped",
         [](ShapeRenderer& a, Image& p, Image& b) {
             a.shapes[1].visible = false;
             a.shapes[0].radius = 0.8f;
             // Besides hiding and resizing parts, this adds one with another blend mode, so the
             // number of draw calls can change as well as their contents.
             a.add(Shape::glow({0.3f, 0}, 0.6f, kRed).additive());
             p.gameObject().getComponent<UiRect>()->size = {500, 120};
             p.cornerRadius = 40;
             b.gameObject().getComponent<UiRect>()->size = {90, 140};
         }},
    };
    makeCamera();
    GameObject& ui = canvas();
    // One sprite is shared by the badges of all rounds, so a change must work on the image and
    // leave the sprite alone, or it would reach both sets and later cases.
    auto badgeArt = std::make_shared<Sprite>();
    badgeArt->shapes.push_back(Shape::circle({0, 0}, 0.5f, kBlue));
    badgeArt->shapes.push_back(Shape::glow({0, 0}, 0.5f, Color{1, 1, 1, 0.4f}).additive());
    // Builds the same set each time. The tuple holds references to components the scene owns, so
    // they are good until the objects are destroyed at the end of the round.
    auto make = [&](const char* name) {
        auto& art = scene.createObject(name).addComponent<ShapeRenderer>();
        art.add(Shape::circle({0, 0}, 0.5f, kBlue)).add(Shape::roundedRect({0, 0.2f}, {1, 0.5f}, 0.1f, kGreen));
        Image& panel = image(name, ui.transform(), Color::rgb(0x303040), {300, 80});
        panel.shape = ImageShape::RoundedRect;
        // White leaves the sprite's own colours as they are until a case recolours the badge.
        Image& badge = image(name, ui.transform(), Color{1, 1, 1, 1}, {60, 60});
        badge.sprite = badgeArt;
        return std::tuple<ShapeRenderer&, Image&, Image&>{art, panel, badge};
    };
    // Hides one set before showing the other, so the recording holds a single set and the results
    // can be compared call by call. The list is returned as a copy, because the next render
    // replaces the backend's.
    auto drawsOf = [&](std::initializer_list<GameObject*> shown, std::initializer_list<GameObject*> hidden) {
        for (GameObject* o : hidden)
            o->setActive(false);
        for (GameObject* o : shown)
            o->setActive(true);
        render();
        return backend.draws;
    };
    auto expectSame = [](const std::vector<RecordingBackend::Draw>& got,
                         const std::vector<RecordingBackend::Draw>& want, const std::string& what) {
        // A failed assertion here leaves only this lambda, which is enough to keep the loop from
        // reading past the shorter list. The test itself goes on to its cleanup.
        ASSERT_EQ(got.size(), want.size()) << what;
        for (std::size_t i = 0; i < got.size(); ++i) {
            const auto &g = got[i], &w = want[i];
            EXPECT_EQ(g.blend, w.blend) << what << " call " << i;
            EXPECT_EQ(g.triangles, w.triangles) << what << " call " << i;
            EXPECT_TRUE(RecordingBackend::sameRgb(g.color, w.color)) << what << " call " << i;
            EXPECT_NEAR(g.alphaSum, w.alphaSum, 1e-3) << what << " call " << i;
            // Rounding differences add up in a sum, so it gets a wider tolerance than the single
            // bounds below.
            EXPECT_NEAR(g.positionSum.x, w.positionSum.x, 0.05) << what << " call " << i;
            EXPECT_NEAR(g.positionSum.y, w.positionSum.y, 0.05) << what << " call " << i;
            EXPECT_NEAR(g.min.x, w.min.x, 1e-3) << what << " call " << i;
            EXPECT_NEAR(g.max.y, w.max.y, 1e-3) << what << " call " << i;
        }
    };
    for (const Case& c : cases) {
        auto [art, panel, badge] = make("Seen before");
        // Draws the unchanged art several times, so that anything kept from earlier frames exists
        // before the change is made.
        for (int i = 0; i < 3; ++i)
            render();
        c.change(art, panel, badge);
        // Created after those renders and hidden for the next two, so this set is first drawn for
        // the wanted result.
        auto [freshArt, freshPanel, freshBadge] = make("Fresh");
        c.change(freshArt, freshPanel, freshBadge);
        // Initialising a named initializer_list from braces keeps its array alive as long as the
        // variable, so both lists can be used until the end of the round.
        std::initializer_list<GameObject*> seen{&art.gameObject(), &panel.gameObject(), &badge.gameObject()};
        std::initializer_list<GameObject*> fresh{&freshArt.gameObject(), &freshPanel.gameObject(),
                                                 &freshBadge.gameObject()};
        // The order of these three calls matters: the first must be the earliest render after the
        // change, the second must follow it directly, and the fresh set must come last so that it
        // is still undrawn.
        const auto changed = drawsOf(seen, fresh); // the frame of the change
        const auto copied = drawsOf(seen, fresh);  // the next one, which may copy it
        const auto wanted = drawsOf(fresh, seen);  // the same art never drawn before
        // Two empty lists would compare as equal, so this makes sure that something was really
        // drawn.
        ASSERT_FALSE(wanted.empty()) << c.name;
        expectSame(changed, wanted, std::string(c.name) + ", the frame of the change");
        expectSame(copied, wanted, std::string(c.name) + ", the frame after");
        // Both sets go before the next round, and the render after that runs a frame without them,
        // so no art from this case adds to the next one's draws.
        for (GameObject* o : seen)
            scene.destroy(*o);
        for (GameObject* o : fresh)
            scene.destroy(*o);
        render();
    }
}
