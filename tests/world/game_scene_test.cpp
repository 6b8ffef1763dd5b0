// The world in the real "Game" scene: the rocket starts on the launch pad
// with the first platform out in tier 1's band; it lifts off, flies over and
// lands: one point, a grade, the next platform in tier 1's band; a second
// hop clears the platform before the last.
#include <gtest/gtest.h>

#include <algorithm>

#include "../persistence/ScratchDirectory.h"
#include "flow/GameManager.h"
#include "hazards/AsteroidManager.h"
#include "persistence/GameData.h"
#include "persistence/SaveSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/storage/DataDirectory.h"
#include "platform/ui/Text.h"
#include "rocket/Player.h"
#include "scenes/RegisterScenes.h"
#include "scenes/tuning/WorldTuning.h"
#include "support/Frames.h"
#include "world/Platform.h"
#include "world/PlatformManager.h"

namespace {

struct GameWorld : ::testing::Test {
    testing_support::ScratchDirectory dir;
    eng::Engine engine;
    game::PlatformManager* pm = nullptr;
    game::GameManager* gm = nullptr;
    eng::GameObject* rocket = nullptr;
    eng::Rigidbody2D* body = nullptr;

    GameWorld() {
        eng::DataDirectory::set(dir.path());
        engine.random().seed(5);
        scenes::registerScenes(engine);
        // A returning player, past the first launch's tutorial.
        game::GameData seen;
        seen.tutorial_done = true;
        game::SaveSystem::SaveData(seen);
        engine.loadSceneNow("Game");
        // A quiet sky: this test is about the platforms.
        if (auto* asteroids = engine.scene().findObjectOfType<game::AsteroidManager>()) asteroids->disabled = true;
        frames(1);
        pm = engine.scene().findObjectOfType<game::PlatformManager>();
        gm = engine.scene().findObjectOfType<game::GameManager>();
        rocket = engine.scene().find("Rocket");
        body = rocket ? rocket->getComponent<eng::Rigidbody2D>() : nullptr;
    }
    ~GameWorld() override {
        engine.scene().clearForLoad();
        eng::DataDirectory::reset();
    }
    void frames(int n) { test_frames::run(engine, n); }

    eng::Vec3 spawnPointOf(const eng::GameObject& root) const {
        eng::Transform* found = nullptr;
        std::vector<const eng::Transform*> open{&root.transform()};
        while (!open.empty()) {
            const eng::Transform* t = open.back();
            open.pop_back();
            if (t->gameObject().name() == "CubeSpawnPoint") found = const_cast<eng::Transform*>(t);
            for (const eng::Transform* c : t->children())
                open.push_back(c);
        }
        return found ? found->position() : root.transform().position();
    }

    // Flies the rocket like a careful pilot: up clear of everything, across,
    // then down until it hangs just above the target's deck, and lets it drop.
    void flyTo(const eng::GameObject& root) {
        const eng::Vec2 target = spawnPointOf(root).xy() + eng::Vec2{0, 0.5f};
        const float cruise = std::max(rocket->transform().position().y, target.y) + 3;
        const eng::Vec2 waypoints[] = {{rocket->transform().position().x, cruise}, {target.x, cruise}, target};
        for (eng::Vec2 w : waypoints) {
            for (int i = 0; i < 1200; ++i) {
                eng::Vec2 to = w - body->position();
                if (to.length() < 0.05f) break;
                float speed = std::min(4.f, to.length() * 3);
                body->setVelocity(to.normalized() * speed);
                frames(1);
            }
        }
        body->setVelocity({0, 0});
    }
};

} // namespace

TEST_F(GameWorld, FromTheLaunchPadToTheFirstPlatformAndOn) {
    ASSERT_TRUE(pm && gm && rocket && body);
    const auto& t = scenes::tuning::world;
    const float tier1Min = static_cast<float>(t.tiers[0].distance - t.tiers[0].offset);
    const float tier1Max = static_cast<float>(t.tiers[0].distance + t.tiers[0].offset);

    // At the start: one platform, in tier 1's band around the origin, and the way to it.
    ASSERT_EQ(pm->platforms.size(), 1u);
    eng::Ref<eng::GameObject> first = pm->platforms[0];
    float d0 = first->transform().position().xy().length();
    EXPECT_GE(d0, tier1Min - 1e-3f);
    EXPECT_LE(d0, tier1Max + 1e-3f);
    frames(30);
    EXPECT_EQ(gm->GetScore(), 0); // standing on the launch pad scores nothing
    EXPECT_TRUE(rocket->getComponent<game::Player>()->legs);
    eng::GameObject* way = engine.scene().find("Indicator");
    ASSERT_NE(way, nullptr);

    // Lift off with the thrust key, then fly over and land.
    eng::LogCapture log;
    float padY = rocket->transform().position().y;
    engine.input().injectKey(eng::Key::Space, true);
    frames(40);
    engine.input().injectKey(eng::Key::Space, false);
    EXPECT_GT(rocket->transform().position().y, padY + 0.5f);
    flyTo(*first);
    frames(240);
    ASSERT_TRUE(rocket->activeSelf()) << "the rocket crashed";
    EXPECT_EQ(gm->GetScore(), 1);
    EXPECT_TRUE(game::platformOfRoot(*first)->complete);
    EXPECT_TRUE(log.contains("Landing score: "));
    auto* grade = engine.scene().find("Landing Score")->getComponent<eng::Text>();
    ASSERT_NE(grade, nullptr);
    EXPECT_EQ(grade->text.back(), '%');

    ASSERT_EQ(pm->platforms.size(), 2u);
    eng::Ref<eng::GameObject> second = pm->platforms[1];
    float d1 = (second->transform().position() - first->transform().position()).xy().length();
    EXPECT_GE(d1, tier1Min - 1e-3f);
    EXPECT_LE(d1, tier1Max + 1e-3f);

    // The next hop: the platform before the last goes.
    flyTo(*second);
    frames(240);
    ASSERT_TRUE(rocket->activeSelf()) << "the rocket crashed";
    EXPECT_EQ(gm->GetScore(), 2);
    EXPECT_FALSE(first);
    ASSERT_EQ(pm->platforms.size(), 2u);
    EXPECT_EQ(pm->platforms[0].get(), second.get());
    // The rocket's list: the launch pad it started on, then the same two roots.
    const auto& seen = rocket->getComponent<game::Player>()->platforms;
    std::vector<eng::GameObject*> generated;
    for (const auto& p : seen)
        if (p && p->name() != "Launch Platform") generated.push_back(p.get());
    ASSERT_EQ(generated.size(), 2u);
    EXPECT_EQ(generated[0], pm->platforms[0].get());
    EXPECT_EQ(generated[1], pm->platforms[1].get());
}
