// The star layers' picture: a sky that has been drawn before (and copies its
// stars from then) draws what a layer drawing for the first time does, after
// the camera moves, zooms or the layer fades.
#include <gtest/gtest.h>

#include <vector>

#include "effects/StarTiles.h"
#include "platform/RecordingBackend.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"

namespace {

// Compares the draw calls of star layers recorded by a backend that stands in for the screen.
// layer() makes a sky with fixed settings, and draw() runs one engine frame, renders and returns
// the recorded calls. One test sets a layer with earlier draws beside a new one under the same
// camera and opacity; the other compares the total alpha before and after a fade. Both need the
// picture to depend on the settings alone, so the twinkle is off.
class StarSky : public ::testing::Test {
protected:
    eng::Engine engine;
    // Declared after engine because members are initialised in order and this one is taken from
    // it.
    eng::Scene& scene = engine.scene();
    RecordingBackend backend{{540, 960}};
    eng::Camera* camera = nullptr;

    void SetUp() override {
        eng::GameObject& o = scene.createObject("Main Camera");
        o.setTag("MainCamera");
        camera = &o.addComponent<eng::Camera>();
        camera->orthographicSize = 12;
    }
    game::StarTiles& layer(const char* name) {
        auto& sky = scene.createObject(name).addComponent<game::StarTiles>();
        sky.tileSize = 16;
        sky.stars = 120;
        sky.brightShare = 0.2f; // halos too
        sky.glows = 2;
        sky.glowColors = {eng::Color{0.4f, 0.3f, 0.9f, 0.3f}};
        sky.twinkle = 0; // the twinkle follows the wall clock
        return sky;
    }
    std::vector<RecordingBackend::Draw> draw() {
        engine.frame(1.0 / 60.0);
        scene.system<eng::RenderSystem>().render(backend);
        // Returned by value, so a list kept from one call is not changed by the next.
        return backend.draws;
    }
};

TEST_F(StarSky, ASkyDrawnBeforeMatchesAFreshOneAfterTheCameraMovesOrZoomsOrItFades) {
    struct Case {
        const char* name;
        void (*change)(eng::Camera& camera, game::StarTiles& sky);
    };
    const Case cases[] = {
        {"moved",
         [](eng::Camera& c, game::StarTiles&) {
             c.transform().setPosition({5.3f, -7.1f, 0});
         }},
        {"zoomed", [](eng::Camera& c, game::StarTiles&) { c.orthographicSize = 9; }},
        {"faded", [](eng::Camera&, game::StarTiles& s) { s.opacity = 0.4f; }},
    };
    for (const Case& c : cases) {
        // Undoes the camera change of the case before, so each case starts from the same view.
        camera->transform().setPosition({0, 0, 0});
        camera->orthographicSize = 12;
        game::StarTiles& seen = layer("Seen");
        draw();
        // The second draw makes sure the layer has a past to draw from before anything changes.
        draw();
        c.change(*camera, seen);
        const auto again = draw();
        // Hidden, so that the next recording holds the fresh layer alone.
        seen.gameObject().setActive(false);
        game::StarTiles& fresh = layer("Fresh");
        // A fade has to be applied to the new sky as well; for the camera this sets the same
        // values again.
        c.change(*camera, fresh);
        const auto wanted = draw();
        // The loop indexes both lists by the length of one, so differing sizes must stop the test
        // here.
        ASSERT_EQ(again.size(), wanted.size()) << c.name;
        ASSERT_FALSE(wanted.empty()) << c.name;
        for (std::size_t i = 0; i < wanted.size(); ++i) {
            EXPECT_EQ(again[i].triangles, wanted[i].triangles) << c.name << " call " << i;
            EXPECT_NEAR(again[i].alphaSum, wanted[i].alphaSum, 1e-2) << c.name << " call " << i;
            EXPECT_NEAR(again[i].positionSum.x, wanted[i].positionSum.x, 0.5) << c.name << " call " << i;
            EXPECT_NEAR(again[i].positionSum.y, wanted[i].positionSum.y, 0.5) << c.name << " call " << i;
        }
        scene.destroy(seen.gameObject());
        scene.destroy(fresh.gameObject());
        draw();
    }
}

TEST_F(StarSky, AFadedLayerFadesEveryStarHaloAndGlow) {
    game::StarTiles& sky = layer("Sky");
    auto alphaOf = [&] {
        float sum = 0;
        for (const auto& d : draw())
            sum += d.alphaSum;
        return sum;
    };
    const float full = alphaOf();
    // With a total of 0 the faded check would pass without proving anything.
    ASSERT_GT(full, 0);
    sky.opacity = 0.4f;
    EXPECT_NEAR(alphaOf(), 0.4f * full, 1e-3f * full);
}

} // namespace
