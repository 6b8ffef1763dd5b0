#pragma once
// Builds the chain of landing platforms a run is played on: the first one
// around the world origin at the start, then one around each platform the
// rocket completes, at a distance that grows with the score in four tiers.
// Every few landings the new platform is a planet system. Only the platform
// last landed on and the next one are kept; older ones are destroyed. Lives
// on the object named "PlatformManager".
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/math/Math.h"
#include "world/PlacementClearance.h"

namespace game {

class GameManager;
class CubeManager;
class ShopManager;
class Platform;
class Player;

class PlatformManager : public eng::Component {
public:
    // Editor-set.
    eng::Ref<GameManager> gamemanager;
    eng::Template platform_base;
    eng::Template platform_variant_1;
    eng::Template platform_variant_2;
    eng::Template platform_variant_3;
    eng::Template platform_variant_4;
    std::int32_t platform_variant_1_weight = 0;
    std::int32_t platform_variant_2_weight = 0;
    std::int32_t platform_variant_3_weight = 0;
    std::int32_t platform_variant_4_weight = 0;
    eng::Template planetSystem;
    eng::Ref<eng::GameObject> platformGroup;
    eng::Ref<eng::GameObject> spawn; // the rocket's spawn point
    eng::Ref<CubeManager> cubeManager;
    eng::Ref<ShopManager> shopManager;
    std::int32_t planetSpawnOnScore = 0;
    float chanceToSpawnUp = 0.5f;
    // Distance tiers (world units): tier k is used from score_value_k on
    // (tier 1 from any score), at distance_value_k +- offset_value_k.
    std::int32_t score_value_1 = 0, score_value_2 = 0, score_value_3 = 0, score_value_4 = 0;
    std::int32_t distance_value_1 = 0, distance_value_2 = 0, distance_value_3 = 0, distance_value_4 = 0;
    std::int32_t offset_value_1 = 0, offset_value_2 = 0, offset_value_3 = 0, offset_value_4 = 0;
    std::int32_t planetMinRadius = 0, planetMaxRadius = 0;
    std::int32_t minRangeFromSpawn = 0;
    // Room a new platform keeps from the launch pad and the platform it is
    // placed around: a draw that would block a landing approach (its own or
    // theirs) or crowd them is drawn again.
    ClearanceRules clearance;

    // Run-time state.
    eng::Ref<eng::GameObject> rocket;
    std::vector<eng::Ref<eng::GameObject>> platforms; // live generated roots, oldest first
    std::int32_t planetsSpawnedCount = 0;

    // Places the next platform (or planet system) around `offset` (z ignored).
    void SpawnPlatform(eng::Vec3 offset);
    // Destroys the oldest root once more than two are alive.
    void deleteLastPlatform();
    // The spawn point of the first platform not landed on / last landed on.
    eng::Transform* FindNextPlatformSpawnPoint() const { return firstSpawnPoint(false); }
    eng::Transform* FindCurrentPlatformSpawnPoint() const { return firstSpawnPoint(true); }
    // The distance tier (1 to 4) that a score falls in.
    int TierOf(int score) const;
    // Puts the rocket back upright on the platform it belongs on (continue).
    void RespawnRocketOnNextPlatform();
    // The live platform nearest to the rocket (on a tie, the later one).
    Platform* FindClosestPlatform() const;
    bool IsNextPlatformPlanet() const;
    bool IsNextPlatformBeforePlanet() const;
    void CheckIfGiveFreeFuel();

    void start() override;
    void writeReport(nlohmann::json& game) const override;

private:
    const eng::Template* CreateRandomPlatformVariant() const;
    float GetMaxDistance() const;
    float GetMinDistance() const;
    // The current tier's distance and the spread either side of it.
    std::pair<int, int> currentBand() const;
    eng::Transform* firstSpawnPoint(bool landedOn) const;
    int currentScore() const;
    Player* rocketPlayer() const;
    // A point of the ring [min, max] around the origin; the bounds are asked
    // again for every draw.
    template <class MinFn, class MaxFn> eng::Vec2 sampleBand(MinFn min, MaxFn max) const;
    eng::Vec2 upOrDown(eng::Vec2 p) const;
    eng::Vec2 chooseOffset(eng::Vec3 offset, bool planetDue) const;
    // Moves a freshly placed root to a clear draw around `offset`.
    void moveClear(eng::GameObject& root, eng::Vec3 offset, bool planetDue) const;
};

// The platform a generated root stands for: its own, or for a planet system
// the first one below it. Null when there is none.
Platform* platformOfRoot(const eng::GameObject& root);

} // namespace game
