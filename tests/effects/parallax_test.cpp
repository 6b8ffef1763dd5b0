// The parallax star layers: following the rocket at a fraction of its
// motion, jumping by whole tiles once the 2-second sample finds the rocket
// outside the tile area, and the Game scene's backdrop built from them.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../support/GameFixture.h"
#include "app/Report.h"
#include "effects/Parallax.h"
#include "effects/ParallaxBlock.h"
#include "platform/physics/CircleCollider2D.h"
#include "scenes/SpaceBackdrop.h"
#include "scenes/tuning/BackdropTuning.h"

namespace {

constexpr int kTile = 32;

class ParallaxLayers : public testing_support::GameFixture {
protected:
    // The rig (no gravity) with one star layer of the given speed, following the rocket from the origin.
    void loadWithLayer(float speed) {
        loadRig({0, 0}, [speed](eng::Scene& s, eng::GameObject&) {
            const scenes::tuning::StarLayerTuning t{"Test Layer", speed, kTile, 0, 0, 0, 0, 0, 0, 0, 0, 1};
            scenes::addStarLayer(s, t, eng::Vec3{0, 0, 0});
        });
        layer = scene().find("Test Layer");
        ASSERT_TRUE(layer);
    }
    eng::Vec2 layerAt() { return layer->transform().position().xy(); }
    // Runs `s` seconds and returns every position the layer took, in order, without repeats.
    std::vector<eng::Vec2> track(double s) {
        std::vector<eng::Vec2> seen{layerAt()};
        for (int i = 0; i < static_cast<int>(s * 60); ++i) {
            frames(1);
            if (!(layerAt() == seen.back())) seen.push_back(layerAt());
        }
        return seen;
    }

    eng::GameObject* layer = nullptr;
};

TEST_F(ParallaxLayers, LayerFollowsAShareOfTheRocketsMotion) {
    for (float speed : {0.f, 0.25f, 1.f}) {
        SCOPED_TRACE(speed);
        loadWithLayer(speed);
        place({6, -4});
        frames(1);
        EXPECT_NEAR(layerAt().x, 6 * speed, 1e-4f);
        EXPECT_NEAR(layerAt().y, -4 * speed, 1e-4f);
        EXPECT_EQ(track(5).size(), 1u) << "the rocket is still inside the tile area: no jump";
    }
}

TEST_F(ParallaxLayers, RocketFarOutsideMakesTheLayerJumpByTilesUntilItIsInside) {
    struct Case {
        float speed;
        eng::Vec2 rocket;
        std::vector<eng::Vec2> positions; // every position the layer takes after the rocket moved
    };
    const Case cases[] = {
        {0, {40, 3}, {{0, 0}, {32, 0}}},
        {0.5f, {40, 3}, {{20, 1.5f}, {52, 1.5f}}},
        {1, {40, 3}, {{40, 3}}},                      // moves with the rocket: never needs to jump
        {0, {-3, -50}, {{0, 0}, {0, -32}, {0, -64}}}, // one tile is not enough: a second jump
        // Equal offsets on both axes: the tie goes to y, then x follows.
        {0, {30, 30}, {{0, 0}, {0, 32}, {32, 32}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " rocket at " << c.rocket.x << "," << c.rocket.y);
        loadWithLayer(c.speed);
        place(c.rocket);
        frames(1);
        const std::vector<eng::Vec2> seen = track(6);
        ASSERT_EQ(seen.size(), c.positions.size());
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_NEAR(seen[i].x, c.positions[i].x, 1e-3f) << "position " << i;
            EXPECT_NEAR(seen[i].y, c.positions[i].y, 1e-3f) << "position " << i;
        }
        EXPECT_FALSE(layer->getComponent<game::Parallax>()->block->need_to_shift);
    }
}

TEST_F(ParallaxLayers, OtherCollidersInTheZoneMarkASampleOutsideButTheRocketsReportKeepsTheLayer) {
    loadWithLayer(0);
    place({5, 0});
    frames(5);
    // An asteroid that drifts into the zone after the rocket reports after it.
    scene().beginConstruction();
    eng::GameObject& rock = scene().createObject("Asteroid 1");
    rock.transform().setPosition({-8, 6, 0});
    rock.addComponent<eng::Rigidbody2D>();
    rock.addComponent<eng::CircleCollider2D>().setRadius(0.5f);
    scene().endConstruction();
    frames(2);
    const game::ParallaxBlock& block = *layer->getComponent<game::Parallax>()->block;
    EXPECT_FALSE(block.inside) << "the last report of the step was the asteroid's";
    // Each sample then asks for a jump, and the rocket's report in the same
    // step calls it off before a frame sees it.
    EXPECT_EQ(track(7).size(), 1u);
    EXPECT_FALSE(block.need_to_shift);
}

TEST_F(ParallaxLayers, GameSceneLayersStartOnTheRocketAndFollowItAtTheirSpeeds) {
    loadGame();
    const nlohmann::json report = app::buildReport(*engine, 1);
    const auto& layers = scenes::tuning::backdrop.layers;
    ASSERT_EQ(report["game"]["parallax"].size(), std::size(layers));
    for (const nlohmann::json& l : report["game"]["parallax"]) {
        EXPECT_NEAR(l["offsetToRocket"][0].get<float>(), 0, 0.05f) << l["layer"];
        EXPECT_NEAR(l["offsetToRocket"][1].get<float>(), 0, 0.05f) << l["layer"];
    }

    std::vector<eng::Vec2> before;
    for (const auto& l : layers)
        before.push_back(scene().find(l.name)->transform().position().xy());
    const eng::Vec2 from = rocketObject->transform().position().xy();
    place(from + eng::Vec2{3, 6});
    frames(1);
    const eng::Vec2 moved = rocketObject->transform().position().xy() - from;
    for (size_t i = 0; i < std::size(layers); ++i) {
        const eng::Vec2 shift = scene().find(layers[i].name)->transform().position().xy() - before[i];
        EXPECT_NEAR(shift.x, moved.x * layers[i].speed, 0.02f) << layers[i].name;
        EXPECT_NEAR(shift.y, moved.y * layers[i].speed, 0.02f) << layers[i].name;
    }
}

} // namespace
