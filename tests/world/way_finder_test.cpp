// The way-finder as a player sees it: the drawn arrow points from the rocket
// at the next platform, the label sits in the platform's direction near the
// screen's edge, neither covers the other or the launch pad's mast, both go
// with a crashed rocket, and the next platform is always either on screen or
// pointed at.
#include <gtest/gtest.h>

#include <cmath>

#include "../support/GameFixture.h"
#include "DrawCapture.h"
#include "WorldTestScene.h"
#include "hazards/AsteroidManager.h"
#include "platform/physics/ConvexHull.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ShapeRenderer.h"
#include "scenes/Palette.h"
#include "world/Platform.h"
#include "world/PlatformManager.h"

using namespace world_test;

namespace {

const eng::Color kArrowShade = eng::Color::rgb(0xffd37a);

float degreesBetween(eng::Vec2 a, eng::Vec2 b) {
    return std::acos(std::clamp(a.normalized().dot(b.normalized()), -1.f, 1.f)) * eng::kRadToDeg;
}

eng::Vec2 toWorldDirection(eng::Vec2 pixels) { return {pixels.x, -pixels.y}; }

// The drawn arrow: its opaque vertices around the arrow object.
std::vector<eng::Vec2> arrowVertices(const DrawCapture& frame, const eng::Camera& camera, eng::GameObject& arrow) {
    eng::Vec2 at = camera.worldToScreen(arrow.transform().position());
    float ppu = camera.pixelsPerUnit(frame.size);
    return frame.opaqueNear(at, 0.7f * ppu, {scenes::palette::accentWarm, kArrowShade});
}

// The drawn tip: the vertex farthest from the arrow object's origin.
eng::Vec2 tipDirection(const std::vector<eng::Vec2>& vertices, eng::Vec2 origin) {
    eng::Vec2 tip = origin;
    for (eng::Vec2 v : vertices)
        if ((v - origin).length() > (tip - origin).length()) tip = v;
    return toWorldDirection(tip - origin);
}

PixelBox boxOf(const std::vector<eng::Vec2>& points) {
    PixelBox b;
    for (eng::Vec2 p : points)
        b.add(p);
    return b;
}

// The screen box of an object's shapes.
PixelBox artBox(const eng::Camera& camera, eng::GameObject& object) {
    PixelBox b;
    auto* art = object.getComponent<eng::ShapeRenderer>();
    for (const eng::Shape& s : art->shapes) {
        eng::Vec2 lo, hi;
        if (s.kind == eng::Shape::Kind::Glow || !s.bounds(lo, hi)) continue; // a soft light, not the mast
        eng::Vec2 at = object.transform().position().xy();
        b.add(camera.worldToScreen({at + lo, 0}));
        b.add(camera.worldToScreen({at + hi, 0}));
    }
    return b;
}

} // namespace

TEST(WayFinder, TheDrawnArrowPointsFromTheRocketAtThePlatformInEveryDirection) {
    struct Case {
        float platformTurn; // degrees the platform itself is turned
        float towards;      // direction from the rocket to the platform, degrees
    };
    std::vector<Case> cases;
    for (int i = 0; i < 8; ++i)
        cases.push_back({0, 45.f * static_cast<float>(i)});
    for (float towards : {10.f, 100.f, 250.f})
        cases.push_back({35, towards});
    cases.push_back({-120, 300});

    WorldScene w(WorldScene::Kind::Real);
    eng::GameObject& cam = w.scene().createObject("Main Camera");
    cam.setTag("MainCamera");
    auto& camera = cam.addComponent<eng::Camera>();
    camera.orthographicSize = 8.5f;
    w.scene().system<eng::PhysicsWorld>().setGravity({0, 0});
    DrawCapture frame({1080, 1920});
    w.frames(1);
    eng::GameObject& root = *w.pm->platforms.front();

    for (const Case& c : cases) {
        SCOPED_TRACE("platform turned " + std::to_string(c.platformTurn) + ", towards " + std::to_string(c.towards));
        eng::Vec2 dir = eng::Vec2{1, 0}.rotated(c.towards);
        root.transform().setPositionAndRotation({0, 0, 0}, c.platformTurn);
        w.standOn(root, 0); // then away from it, at rest
        w.rocket->transform().setPosition({-dir * 14, 0});
        w.frames(1);
        w.scene().system<eng::RenderSystem>().render(frame);

        game::Platform* platform = w.platformAt(0);
        ASSERT_TRUE(platform->indicator_arrow);
        eng::GameObject& arrow = *platform->indicator_arrow;
        ASSERT_TRUE(arrow.activeInHierarchy());
        std::vector<eng::Vec2> drawn = arrowVertices(frame, camera, arrow);
        ASSERT_GE(drawn.size(), 6u) << "the arrow is drawn";
        eng::Vec2 origin = camera.worldToScreen(arrow.transform().position());
        EXPECT_LT(degreesBetween(tipDirection(drawn, origin), dir), 4.f);
        eng::Vec2 fromRocket = arrow.transform().position().xy() - w.rocket->transform().position().xy();
        EXPECT_LT(degreesBetween(fromRocket, dir), 0.5f) << "beside the rocket on the platform's side";

        // The label stands out from the screen's centre on the platform's side.
        eng::Vec2 label = platform->indicator->transform().localPosition().xy();
        EXPECT_GT(label.normalized().dot(dir), 0.9f);
    }
}

namespace {

struct WayFinderInGame : testing_support::GameFixture {
    game::Platform& next() { return *game::platformOfRoot(*the<game::PlatformManager>().platforms.back()); }
    eng::Camera& camera() { return *eng::Camera::main(scene()); }
    void quietSky() { the<game::AsteroidManager>().disabled = true; }
    void render(DrawCapture& frame) { scene().system<eng::RenderSystem>().render(frame); }
};

} // namespace

// On the launch pad, wherever the first platform lies, on a tall phone, a
// common one, a small window and a landscape screen.
TEST_F(WayFinderInGame, LabelArrowAndTheLaunchMastNeverCoverEachOther) {
    for (eng::PixelSize size : {eng::PixelSize{1080, 1920}, {1080, 2340}, {540, 960}, {800, 600}}) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        loadGame();
        quietSky();
        DrawCapture frame(size);
        render(frame); // the canvas and camera take the screen's size
        eng::GameObject* mast = scene().find("Launch Tower");
        ASSERT_TRUE(mast);
        for (int i = 0; i < 24; ++i) {
            float towards = 15.f * static_cast<float>(i);
            SCOPED_TRACE("towards " + std::to_string(towards));
            eng::Vec2 dir = eng::Vec2{1, 0}.rotated(towards);
            eng::GameObject& root = *the<game::PlatformManager>().platforms.back();
            root.transform().setPosition(rocketObject->transform().position() + eng::Vec3{dir * 12, 0});
            frames(1);
            render(frame);

            ASSERT_TRUE(next().indicator_arrow && next().indicator);
            PixelBox arrow = boxOf(arrowVertices(frame, camera(), *next().indicator_arrow));
            ASSERT_FALSE(arrow.empty());
            PixelBox label;
            for (const DrawCapture::TextCall& t : frame.texts)
                if (t.text.rfind("this way", 0) == 0) label = t.box;
            ASSERT_FALSE(label.empty()) << "the label is drawn";
            PixelBox tower = artBox(camera(), *mast);
            std::vector<eng::Vec2> arrowHull;
            ASSERT_TRUE(eng::convexHull(arrowVertices(frame, camera(), *next().indicator_arrow), 0.5f, arrowHull));
            EXPECT_FALSE(label.overlaps(tower));
            EXPECT_FALSE(convexOverlap(arrowHull, label.corners()));
            EXPECT_FALSE(convexOverlap(arrowHull, tower.corners()));
            EXPECT_TRUE(label.min.x >= 0 && label.min.y >= 0 && label.max.x <= size.w && label.max.y <= size.h)
                << "the label is wholly on screen";
        }
    }
}

TEST_F(WayFinderInGame, LabelAndArrowGoWithACrashedRocketAndComeBackWithIt) {
    loadGame();
    quietSky();
    frames(2);
    ASSERT_TRUE(next().indicator && next().indicator_arrow);
    crashRocket();
    frames(2);
    EXPECT_FALSE(scene().find("Indicator"));
    EXPECT_FALSE(scene().find("Indicator Arrow"));

    gm().ContinueGame();
    gm().Resume();
    frames(2);
    ASSERT_TRUE(rocketAlive());
    EXPECT_TRUE(scene().find("Indicator"));
    EXPECT_TRUE(scene().find("Indicator Arrow"));
}

// Wherever the rocket is, before the first platform and after it: if the
// platform it is to land on is not on screen (at least half its deck), the
// arrow points at it. Seed 3 puts the first platform 7.3 units away.
TEST_F(WayFinderInGame, TheNextPlatformIsAlwaysOnScreenOrPointedAt) {
    for (eng::PixelSize size : {eng::PixelSize{1080, 2340}, {540, 960}, {800, 600}}) {
        for (std::uint64_t seed : {3u, 21u}) {
            SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h) + " seed " + std::to_string(seed));
            engine->random().seed(seed);
            loadGame();
            quietSky();
            DrawCapture frame(size);
            render(frame);
            scene().system<eng::PhysicsWorld>().setGravity({0, 0}); // the rocket stays where it is put
            eng::Vec2 pad = rocketObject->transform().position().xy();
            eng::Vec2 target = next().transform().position().xy();
            std::vector<eng::Vec2> spots{pad};
            for (float d : {3.5f, 5.f, 7.f, 9.f, 12.f})
                for (int i = 0; i < 16; ++i)
                    spots.push_back(target + eng::Vec2{1, 0}.rotated(22.5f * static_cast<float>(i)) * d);
            for (eng::Vec2 at : spots) {
                eng::Vec2 fromPad = at - pad;
                if (at != pad && std::abs(fromPad.x) < 3.2f && fromPad.y > -2.5f && fromPad.y < 2.5f)
                    continue; // that would put the rocket into the launch pad
                place(at);
                frames(1);
                ASSERT_TRUE(rocketAlive());
                eng::Vec2 half = camera().viewSize(size) * 0.5f;
                eng::Vec2 off = target - camera().transform().position().xy();
                bool onScreen = std::abs(off.x) <= half.x && std::abs(off.y) <= half.y;
                bool pointedAt = next().indicator_arrow && next().indicator_arrow->activeInHierarchy();
                EXPECT_TRUE(onScreen || pointedAt) << "rocket at " << at.x << ", " << at.y;
            }
        }
    }
}
