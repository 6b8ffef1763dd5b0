/*
 * Builds a small, fully wired world inside an engine and gives tests direct pointers to its main
 * objects. The constructor points storage at a scratch directory, seeds the random source, creates
 * objects and fills in their fields between `beginConstruction` and `endConstruction`. Tests then
 * advance time with `frames` or `seconds`, place the rocket with `standOn`, and read results
 * through the platform manager's list. The destructor empties the scene before it resets the data
 * directory, which is global state shared with whatever runs next.
 */
#pragma once
// A small "Game"-like scene for the world: a "GameManager" (with its
// IndicatorManager), the HUD canvas tagged "UI", the rocket's spawn point,
// the "PlatformManager" with a tier table of its own, and a CubeManager.
// Either the real rocket and the real platform templates, or light ones
// (a "Rocket" with a bare Player, and roots that only carry their names)
// for the statistics of the generator. Real engine, 60 frames per second,
// one physics step per frame.
#include <string>
#include <vector>

#include "../persistence/ScratchDirectory.h"
#include "flow/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/storage/DataDirectory.h"
#include "platform/ui/Canvas.h"
#include "rocket/Fuel.h"
#include "rocket/Player.h"
#include "rocket/PlayerLandingScore.h"
#include "scenes/RocketTemplate.h"
#include "scenes/WorldScene.h"
#include "support/Frames.h"
#include "world/CubeManager.h"
#include "world/IndicatorManager.h"
#include "world/PlanetSystem.h"
#include "world/Platform.h"
#include "world/PlatformManager.h"

namespace world_test {

// Tier k: from `score`, distance +- offset.
struct TierRow {
    int score, distance, offset;
};
// Row 0 gives distances 6 to 10, row 1 gives 11 to 17, row 2 gives 16 to 24 and row 3 gives 25 to
// 35. Rows 1 and 2 overlap between 16 and 17, so a distance there doesn't tell which tier produced
// it.
inline constexpr TierRow kTiers[4] = {{0, 8, 2}, {3, 14, 3}, {6, 20, 4}, {9, 30, 5}};
inline constexpr int kPlanetMin = 40, kPlanetMax = 44;
inline constexpr int kPeriod = 5;
inline constexpr float kLabelDistance = 400, kArrowFar = 2.5f, kArrowNear = 1.5f;

// A root with nothing but its name; planets carry a PlanetSystem with five moons.
inline eng::Template namedRoot(std::string name) {
    // The empty builder leaves the root without components or children, so looks can be told apart
    // by name alone.
    return {name, [](eng::GameObject&) {}};
}
inline eng::Template lightPlanet() {
    return {"Planet System", [](eng::GameObject& root) {
                root.setTag("Planet");
                auto& system = root.addComponent<game::PlanetSystem>();
                // The moons are separate named fields, so an array of pointers to them lets the
                // loop fill each one; index 0 creates "Moon 1" and stores it in `moon1`.
                eng::Ref<eng::GameObject>* slots[] = {&system.moon1, &system.moon2, &system.moon3, &system.moon4,
                                                      &system.moon5};
                for (int i = 0; i < 5; ++i)
                    *slots[i] = &root.scene().createObject("Moon " + std::to_string(i + 1), &root.transform());
            }};
}

class WorldScene {
public:
    enum class Kind { Light, Real };

    // `rocketAt` moves only the rocket; the spawn object stays at (0, 0.7) whatever is passed.
    explicit WorldScene(Kind kind, std::uint64_t seed = 1, eng::Vec2 rocketAt = {0, 0.7f}) {
        eng::DataDirectory::set(dir_.path());
        // Seeded before any object exists, so draws made during construction follow from the seed
        // too.
        engine.random().seed(seed);
        eng::Scene& s = engine.scene();
        // Components are added first and get their fields afterwards, so new wiring belongs before
        // `endConstruction`.
        s.beginConstruction();
        eng::GameObject& gmObject = s.createObject("GameManager");
        gm = &gmObject.addComponent<game::GameManager>();
        auto& im = gmObject.addComponent<game::IndicatorManager>();
        im.indicator_distance = kLabelDistance;
        im.indicator_arrow_distance_further = kArrowFar;
        im.indicator_arrow_distance_closer = kArrowNear;
        canvas = &s.createObject("HUD");
        canvas->addComponent<eng::Canvas>();
        canvas->setTag("UI");
        spawn = &s.createObject("Rocket Spawn");
        spawn->transform().setPosition({0, 0.7f, 0});

        if (kind == Kind::Real) {
            rocket = &s.instantiate(scenes::rocketTemplate(), {rocketAt, 0}, 0);
            grade = &rocket->addComponent<game::PlayerLandingScore>();
            grade->landing_time_best = 1;
            grade->landing_time_worst = 9;
            grade->rotation_best = 0.05f;
            grade->rotation_worst = 0.5f;
        } else {
            // This branch leaves `grade` null, so tests that read it need `Kind::Real`.
            rocket = &s.createObject("Rocket");
            rocket->setTag("Player");
            rocket->transform().setPosition({rocketAt, 0});
            rocket->addComponent<game::Player>();
        }
        player = rocket->getComponent<game::Player>();

        auto& cubeGroup = s.createObject("CubeGroup");
        cubes = &s.createObject("CubeManager").addComponent<game::CubeManager>();
        cubes->cubeGroup = &cubeGroup;
        cubes->cube = scenes::cubeTemplate();
        // Zero here keeps cubes out of tests that aren't about them; a test that wants cubes
        // raises it through `cubes`.
        cubes->chanceToSpawn = 0;

        auto& group = s.createObject("PlatformGroup");
        pm = &s.createObject("PlatformManager").addComponent<game::PlatformManager>();
        pm->gamemanager = gm;
        pm->platformGroup = &group;
        pm->spawn = spawn;
        pm->cubeManager = cubes;
        if (kind == Kind::Real) {
            pm->platform_base = scenes::platformBaseTemplate();
            pm->platform_variant_1 = scenes::platformVariantTemplate(0);
            pm->platform_variant_2 = scenes::platformVariantTemplate(1);
            pm->platform_variant_3 = scenes::platformVariantTemplate(2);
            pm->platform_variant_4 = scenes::platformVariantTemplate(3);
            pm->planetSystem = scenes::planetSystemTemplate();
        } else {
            pm->platform_base = namedRoot("Platform");
            pm->platform_variant_1 = namedRoot("Look 1");
            pm->platform_variant_2 = namedRoot("Look 2");
            pm->platform_variant_3 = namedRoot("Look 3");
            pm->platform_variant_4 = namedRoot("Look 4");
            pm->planetSystem = lightPlanet();
        }
        pm->platform_variant_1_weight = pm->platform_variant_2_weight = pm->platform_variant_3_weight =
            pm->platform_variant_4_weight = 10;
        pm->planetSpawnOnScore = kPeriod;
        pm->chanceToSpawnUp = 0.5f;
        // The tiers are numbered fields, so these arrays line them up with the table: i = 1 writes
        // 3, 14 and 3 to `score_value_2`, `distance_value_2` and `offset_value_2`.
        std::int32_t* scores[] = {&pm->score_value_1, &pm->score_value_2, &pm->score_value_3, &pm->score_value_4};
        std::int32_t* distances[] = {&pm->distance_value_1, &pm->distance_value_2, &pm->distance_value_3,
                                     &pm->distance_value_4};
        std::int32_t* offsets[] = {&pm->offset_value_1, &pm->offset_value_2, &pm->offset_value_3, &pm->offset_value_4};
        for (int i = 0; i < 4; ++i) {
            *scores[i] = kTiers[i].score;
            *distances[i] = kTiers[i].distance;
            *offsets[i] = kTiers[i].offset;
        }
        pm->planetMinRadius = kPlanetMin;
        pm->planetMaxRadius = kPlanetMax;
        pm->minRangeFromSpawn = 0; // tests that want the near-spawn rule set it
        gm->platformManager = pm;
        s.endConstruction();
    }
    ~WorldScene() {
        engine.scene().clearForLoad(); // tear down while the scratch data directory is in place
        eng::DataDirectory::reset();
    }
    // A copy would hold pointers into the first object's engine, and its destructor would reset
    // the shared data directory a second time.
    WorldScene(const WorldScene&) = delete;
    WorldScene& operator=(const WorldScene&) = delete;

    eng::Scene& scene() { return engine.scene(); }
    void frames(int n) { test_frames::run(engine, n); }
    void seconds(double s) { frames(test_frames::in(s)); }

    eng::GameObject* newest() const { return pm->platforms.empty() ? nullptr : pm->platforms.back().get(); }
    // `at` throws on an index past the end, so a missing platform fails the test instead of
    // reading stray memory.
    game::Platform* platformAt(size_t i) const { return game::platformOfRoot(*pm->platforms.at(i)); }
    eng::Rigidbody2D* body() const { return rocket->getComponent<eng::Rigidbody2D>(); }

    // Puts the rocket upright, at rest, just above the spawn point of a platform root.
    void standOn(const eng::GameObject& root, float above = 0.3f) {
        // The root's own position is the fallback when no descendant is called "CubeSpawnPoint";
        // if several are, the last one visited wins. With the point at y = 2 and the default
        // `above`, the rocket is put at y = 2.3.
        eng::Vec3 at = root.transform().position();
        for (const eng::Transform* t : descendants(root))
            if (t->gameObject().name() == "CubeSpawnPoint") at = t->position();
        rocket->transform().setPositionAndRotation({at.x, at.y + above, 0}, 0);
        // Moving the transform doesn't stop the body here, so leftover speed and spin are cleared
        // explicitly; a rocket without a body is only moved.
        if (auto* b = body()) {
            b->setVelocity({0, 0});
            b->setAngularVelocity(0);
        }
    }

    // Breadth-first, root included: `out` is both the result and the queue. It grows while being
    // walked, so the outer loop uses an index; iterators could be invalidated by `push_back`.
    static std::vector<const eng::Transform*> descendants(const eng::GameObject& root) {
        std::vector<const eng::Transform*> out{&root.transform()};
        for (size_t i = 0; i < out.size(); ++i)
            for (const eng::Transform* c : out[i]->children())
                out.push_back(c);
        return out;
    }

    // Declared before `engine` so that it is destroyed after it, since members go in reverse
    // order.
    testing_support::ScratchDirectory dir_;
    eng::Engine engine;
    // These pointers are borrowed from the scene and are valid only while it keeps the objects.
    game::GameManager* gm = nullptr;
    game::PlatformManager* pm = nullptr;
    game::CubeManager* cubes = nullptr;
    eng::GameObject* rocket = nullptr;
    game::Player* player = nullptr;
    game::PlayerLandingScore* grade = nullptr;
    eng::GameObject* spawn = nullptr;
    eng::GameObject* canvas = nullptr;
};

} // namespace world_test
