#pragma once
// Keeps a population of drifting asteroids around the rocket: spawns one on
// a fixed timer at a random point of a ring around the rocket while the live
// count is below the soft cap (start count + 2 per point, or an asteroid-field
// count) and the hard cap, and removes asteroids that drift out of its area.
// Its object ("AsteroidManager") carries a trigger collider on a kinematic
// body that follows the rocket; that trigger is the area.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/math/Math.h"

namespace game {

class AsteroidManager : public eng::Component {
public:
    // Editor-set.
    bool disabled = false;
    std::int32_t minRadius = 0; // spawn ring around the rocket, world units
    std::int32_t maxRadius = 0;
    // How far outside the view's farthest corner a new asteroid must appear (the
    // largest asteroid's radius): a wide window shows more than the ring clears,
    // and the ring then moves out, within the area.
    float viewClearance = 0;
    float spawnRate = 0;                           // seconds between spawn attempts
    std::int32_t asteroid_limit = 0;               // hard cap on live asteroids
    std::int32_t start_asteroid_count = 0;         // soft cap at score 0
    float chance_of_asteroid_field = 0;            // 0..1, per leg of the run
    std::int32_t asteroid_field_min_asteroids = 0; // soft cap range in a field,
    std::int32_t asteroid_field_max_asteroids = 0; // maximum excluded
    eng::Template asteroid_big;
    eng::Template asteroid_medium;
    eng::Template asteroid_small;
    eng::Template asteroid_tiny;

    // Run-time state.
    struct PauseRecord {
        eng::Vec2 velocity;
        std::size_t index = 0;              // position in `list` when paused
        eng::Ref<eng::GameObject> asteroid; // finds it again when `list` changed meanwhile
    };
    bool pause = false;
    eng::Ref<eng::GameObject> rocket;
    eng::Ref<eng::GameObject> AsteroidGroup;
    float timer = 0;
    std::int32_t count_asteroids_max = 0;        // the current soft cap
    std::vector<eng::Ref<eng::GameObject>> list; // live asteroids, in spawn order
    std::vector<PauseRecord> savedVelocity;
    std::vector<eng::Ref<eng::GameObject>> forcefields; // as found at the last spawn attempt

    // Re-decides the soft cap for the coming leg (called at every platform spawn).
    void UpdateAsteroidField();
    // Soft cap = start count + 2 x the current score.
    void ResetAsteroidCount();
    // Marks the asteroid destroyed, takes it out of `list` and destroys it; it
    // explodes when the caller set its `enableExplosion` first.
    void DestroyAsteroid(eng::GameObject& asteroid);
    // Destroys every asteroid whose centre lies within `radius` of `at`.
    void DestroyAsteroidsNear(eng::Vec2 at, float radius);
    const std::vector<eng::Ref<eng::GameObject>>& GetList() const { return list; }
    void AddMaxAsteroidCount(int value) { count_asteroids_max += value; }
    void SetMaxAsteroidCount(int value) { count_asteroids_max = value; }
    // Pause freezes every live asteroid (kinematic, asleep); Resume gives each
    // its linear velocity back (not its spin).
    void Pause();
    void Resume();

    // The size template for a draw r in [0, 4]: big, medium, small, tiny by
    // the whole part of r; exactly 4 gives medium.
    const eng::Template& templateForDraw(float r) const;

    void start() override;
    void update(float dt) override;
    void fixedUpdate(float dt) override;
    void onTriggerExit(eng::Collider& other) override;
    void writeReport(nlohmann::json& game) const override;

private:
    void spawnAsteroid();
    // How far the main camera's farthest view corner is from `from`; 0 without a camera.
    float farthestViewCorner(eng::Vec2 from) const;
    // The radius of the circle that is the area; without one, no limit.
    float areaRadius() const;
    eng::GameObject* SpawnRandomAsteroid(eng::Vec3 position, float rotation, eng::Transform* parent);
    void GetRocket();
    void removeFromList(const eng::GameObject& asteroid);
    // Asteroids frozen by Pause lose their area pair (two kinematic bodies do
    // not pair); true when `asteroid` still lies inside the area.
    bool insideArea(const eng::GameObject& asteroid) const;

    std::vector<eng::GameObject*> found_; // scratch for the force-field look-up
};

} // namespace game
