// Cubes: the spawn chance (a planet system always gets one), where on the
// platform they appear, collecting by the rocket only and only once, and
// uncollected cubes outliving their platform.
#include <gtest/gtest.h>

#include "WorldTestScene.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "world/Cube.h"

using namespace world_test;

namespace {

int cubeCount(WorldScene& w) {
    std::vector<game::Cube*> out;
    w.scene().findObjectsOfType(out);
    return static_cast<int>(out.size());
}

eng::GameObject& root(WorldScene& w, const char* name, eng::Vec2 at) {
    eng::GameObject& o = w.scene().createObject(name);
    o.transform().setPosition({at, 0});
    return o;
}

// The position is relative to the parent, so nested offsets add up: a point at (0, 1) under a deck
// at (0, 1) on a root at (10, 0) ends up at (10, 2).
eng::GameObject& point(WorldScene& w, eng::GameObject& parent, const char* name, eng::Vec2 local) {
    eng::GameObject& o = w.scene().createObject(name, &parent.transform());
    o.transform().setLocalPosition({local, 0});
    return o;
}

} // namespace

TEST(Cubes, TheChanceDecidesForPlatformsButAPlanetSystemAlwaysGetsOne) {
    struct Case {
        float chance;
        bool planet;
        int cubes; // out of 50 spawns
    };
    for (Case c : {Case{0, false, 0}, Case{0, true, 50}, Case{1, false, 50}, Case{1, true, 50}}) {
        SCOPED_TRACE(std::to_string(c.chance) + (c.planet ? " planet" : " platform"));
        WorldScene w(WorldScene::Kind::Light);
        w.frames(1);
        w.frames(1);
        // Counted before the spawns, so that only cubes from the 50 calls below enter the
        // difference.
        int before = cubeCount(w);
        // Chances of 0 and 1 leave nothing to luck, so exact counts can be expected. The case of
        // chance 0 with a planet still expects 50, which shows that the flag overrides the chance.
        w.cubes->chanceToSpawn = c.chance;
        eng::GameObject& r = root(w, "Platform", {3, 4});
        for (int i = 0; i < 50; ++i)
            w.cubes->SpawnCube(r, c.planet);
        w.frames(1);
        EXPECT_EQ(cubeCount(w) - before, c.cubes);
    }
}

TEST(Cubes, ACubeSitsOnTheLastActiveSpawnPointOrElseOnThePlatform) {
    WorldScene w(WorldScene::Kind::Light);
    w.frames(1);
    w.cubes->chanceToSpawn = 1;
    // Finds the new cube by comparing the scene's cubes before and after the spawn, so cubes left
    // by earlier calls don't matter. If none appears, the failure is recorded and the zero vector
    // returned.
    auto cubeAt = [&](eng::GameObject& r) {
        std::vector<game::Cube*> before;
        w.scene().findObjectsOfType(before);
        w.cubes->SpawnCube(r, false);
        w.frames(1);
        std::vector<game::Cube*> after;
        w.scene().findObjectsOfType(after);
        for (game::Cube* c : after)
            if (std::find(before.begin(), before.end(), c) == before.end()) return c->transform().position();
        ADD_FAILURE() << "no cube spawned";
        return eng::Vec3{};
    };

    eng::GameObject& bare = root(w, "Bare", {5, 6});
    point(w, bare, "CubeSpawnPoint 2", {1, 1}); // only the exact name counts
    EXPECT_EQ(cubeAt(bare), eng::Vec3(5, 6, 0));

    eng::GameObject& twice = root(w, "Twice", {10, 0});
    eng::GameObject& deck = point(w, twice, "Deck", {0, 1});
    point(w, deck, "CubeSpawnPoint", {0, 1});     // first in walk order
    point(w, twice, "CubeSpawnPoint", {2, 0.5f}); // last: this one wins
    // Inactive and added last: if inactive points counted, this one would win and put the cube at
    // (7, 0) instead of (12, 0.5).
    point(w, twice, "CubeSpawnPoint", {-3, 0}).setActive(false);
    EXPECT_EQ(cubeAt(twice), eng::Vec3(12, 0.5f, 0));
}

TEST(Cubes, TheRocketCollectsACubeOnceAndNothingElseDoes) {
    WorldScene w(WorldScene::Kind::Real, 1, {36, 20});
    w.scene().system<eng::PhysicsWorld>().setGravity({0, 0});
    w.frames(1);
    // Level with the seam of the rocket's hull and nose, so both touch it in the same step.
    eng::GameObject& cube = w.scene().instantiate(scenes::cubeTemplate(), {40, 20.77f, 0}, 0);
    // Tells later whether the cube still exists, which a plain reference could not do once it is
    // destroyed.
    eng::Ref<eng::GameObject> held(&cube);

    // A stone passes through it untouched.
    eng::GameObject& stone = w.scene().createObject("Stone");
    stone.transform().setPosition({40, 23, 0});
    stone.addComponent<eng::CircleCollider2D>().setRadius(0.3f);
    // At 4 units a second for 1.5 seconds it falls from y 23 to about 17, right through the cube
    // at 20.77.
    stone.addComponent<eng::Rigidbody2D>().setVelocity({0, -4});
    w.seconds(1.5f);
    ASSERT_TRUE(held);
    EXPECT_EQ(w.gm->GetCubeCount(), 0);

    w.body()->setVelocity({3, 0});
    int frames = 0;
    // Stops at the first count; the cap of 120 frames makes a miss fail below instead of looping
    // forever.
    while (w.gm->GetCubeCount() == 0 && frames++ < 120)
        w.frames(1);
    EXPECT_EQ(w.gm->GetCubeCount(), 1);
    EXPECT_FALSE(held); // gone with the frame that counted it
    // Time for a second contact to count the cube again, if it could.
    w.seconds(1);
    EXPECT_EQ(w.gm->GetCubeCount(), 1);
}

TEST(Cubes, AnUncollectedCubeOutlivesItsPlatform) {
    WorldScene w(WorldScene::Kind::Real, 2, {500, 500});
    // Must come before the first frame, which brings out the first platform and its cube.
    w.cubes->chanceToSpawn = 1;
    w.frames(1);
    eng::Ref<eng::GameObject> first = w.pm->platforms.front();
    ASSERT_EQ(cubeCount(w), 1);
    // Three more platforms, each placed from the newest one, bring 1 + 3 = 4 cubes. The first
    // platform is gone by then, so the total holds only if its cube stayed.
    for (int s = 1; s <= 3; ++s) {
        w.gm->score = s;
        w.pm->SpawnPlatform(w.newest()->transform().position());
        w.frames(1);
    }
    EXPECT_FALSE(first);
    EXPECT_EQ(cubeCount(w), 4);
}
