/*
 * Extends the chain one root at a time. SpawnPlatform decides from the score whether a planet
 * system is due, draws an offset inside a ring, creates the root there and lets moveClear redraw
 * until its footprint leaves room around its neighbours. Only then does the root join the
 * platforms list, become known to the Player and push out the oldest one. The list stays ordered
 * by age, which the clearance check, the removal and the spawn point searches rely on. Tier and
 * planet decisions read the score at the moment of the call, so it must be up to date before a
 * spawn.
 */
#include "world/PlatformManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "flow/GameManager.h"
#include "hazards/AsteroidManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "powerups/ShopManager.h"
#include "rocket/Player.h"
#include "world/CubeManager.h"
#include "world/PlanetPeriod.h"
#include "world/PlanetSystem.h"
#include "world/Platform.h"

namespace game {
namespace {

// A broken tuning (an empty band) must not hang the game: after this many
// rejected draws the last one is taken and the fault is logged.
constexpr int kMaxDraws = 10000;
// A chain that has wandered into a crowded corner still gets its platform.
constexpr int kMaxClearDraws = 400;

// The root first, then its active descendants depth first.
eng::Transform* firstSpawnPointBelow(eng::Transform& t) {
    // An inactive object hides its whole subtree: a spawn point below it is not found, whatever
    // its own state.
    if (!t.gameObject().activeInHierarchy()) return nullptr;
    if (t.gameObject().nameContains("CubeSpawnPoint")) return &t;
    for (eng::Transform* c : t.children())
        if (eng::Transform* found = firstSpawnPointBelow(*c)) return found;
    return nullptr;
}

} // namespace

Platform* platformOfRoot(const eng::GameObject& root) {
    if (Platform* own = root.getComponent<Platform>()) return own;
    return root.getComponentInChildren<Platform>(true);
}

// The rocket is looked up before the first spawn because chooseOffset measures its distance from
// the spawn point.
void PlatformManager::start() {
    planetsSpawnedCount = 0;
    rocket = scene().find("Rocket");
    platforms.clear();
    SpawnPlatform({0, 0, 0});
}

int PlatformManager::currentScore() const { return gamemanager ? gamemanager->GetScore() : 0; }

Player* PlatformManager::rocketPlayer() const { return rocket ? rocket->getComponent<Player>() : nullptr; }

// Counts the thresholds reached. With thresholds 10, 20 and 30, a score of 20 gives 1 + 1 + 1 + 0
// = 3. The count names the right tier only while the thresholds ascend.
int PlatformManager::TierOf(int score) const {
    return 1 + (score >= score_value_2) + (score >= score_value_3) + (score >= score_value_4);
}

std::pair<int, int> PlatformManager::currentBand() const {
    switch (TierOf(currentScore())) {
    case 1:
        return {distance_value_1, offset_value_1};
    case 2:
        return {distance_value_2, offset_value_2};
    case 3:
        return {distance_value_3, offset_value_3};
    default:
        return {distance_value_4, offset_value_4};
    }
}

// The outer edge of the ring, as GetMinDistance is the inner one: distance 20 with offset 5 gives
// a ring from 15 to 25.
float PlatformManager::GetMaxDistance() const {
    const auto [distance, offset] = currentBand();
    return static_cast<float>(distance + offset);
}

float PlatformManager::GetMinDistance() const {
    const auto [distance, offset] = currentBand();
    return static_cast<float>(distance - offset);
}

template <class MinFn, class MaxFn> eng::Vec2 PlatformManager::sampleBand(MinFn min, MaxFn max) const {
    eng::Vec2 p;
    if (!eng::sampleRing(eng::Random::shared(), min, max, kMaxDraws, p))
        eng::Log::error("PlatformManager: the distance band is empty; check the tier table");
    return p;
}

// Replaces only the sign of y, so the point keeps its distance from the origin and stays inside
// the ring it was drawn from. Its x, left or right, is untouched.
eng::Vec2 PlatformManager::upOrDown(eng::Vec2 p) const {
    float up = std::abs(p.y);
    return {p.x, eng::Random::shared().value() <= chanceToSpawnUp ? up : -up};
}

// Returns a displacement from `offset`, not a world position. The rule near the start is tested
// first, so there even a planet system takes the score tier's ring instead of the planet radii.
eng::Vec2 PlatformManager::chooseOffset(eng::Vec3 offset, bool planetDue) const {
    auto tierMin = [this] { return GetMinDistance(); };
    auto tierMax = [this] { return GetMaxDistance(); };
    eng::Vec2 spawnAt = spawn ? spawn->transform().position().xy() : eng::Vec2{};
    // Without a rocket the distance is infinite, which skips the rule for the start area.
    float rocketDist =
        rocket ? (rocket->transform().position().xy() - spawnAt).length() : std::numeric_limits<float>::infinity();

    if (rocketDist < static_cast<float>(minRangeFromSpawn)) {
        // Near the start, never place the next platform back toward it.
        eng::Vec2 d;
        for (int draws = 0; draws < kMaxDraws; ++draws) {
            d = upOrDown(sampleBand(tierMin, tierMax));
            // Accepts a draw only if the resulting place is at least as far from the spawn point
            // as the rocket is now. With the rocket 12 units out, a place 9 units out is drawn
            // again.
            if ((offset.xy() + d - spawnAt).length() >= rocketDist) return d;
        }
        eng::Log::error("PlatformManager: no platform position away from the spawn point was found");
        return d;
    }
    if (planetDue) {
        float lo = static_cast<float>(planetMinRadius), hi = static_cast<float>(planetMaxRadius);
        return upOrDown(sampleBand([lo] { return lo; }, [hi] { return hi; }));
    }
    return upOrDown(sampleBand(tierMin, tierMax));
}

// The order matters: the root must exist before its footprint can be measured, and it must be in
// the list before deleteLastPlatform counts the roots.
void PlatformManager::SpawnPlatform(eng::Vec3 offset) {
    if (auto* asteroids = scene().findObjectOfType<AsteroidManager>()) asteroids->UpdateAsteroidField();
    bool planetDue = IsPlanetDue(currentScore(), planetSpawnOnScore);
    if (!rocket) rocket = scene().findWithTag("Player");

    eng::Vec2 d = chooseOffset(offset, planetDue);
    eng::Vec3 at{offset.x + d.x, offset.y + d.y, 0};
    eng::Transform* group = platformGroup ? &platformGroup->transform() : nullptr;

    eng::GameObject* root = nullptr;
    if (planetDue) {
        root = &scene().instantiate(planetSystem, at, 0, group);
        // Receives the count from before the increment, so the first planet system gets 0 and the
        // second 1.
        if (auto* system = root->getComponent<PlanetSystem>()) system->SetActiveMoons(planetsSpawnedCount);
        planetsSpawnedCount += 1;
        moveClear(*root, offset, planetDue);
        CheckIfGiveFreeFuel(); // a can for the long way out to the planet
    } else {
        root = &scene().instantiate(platform_base, at, 0, group);
        // Runs before the variant is created, so the variant is placed at the root's final
        // position.
        moveClear(*root, offset, planetDue);
        if (const eng::Template* variant = CreateRandomPlatformVariant())
            scene().instantiate(*variant, root->transform().position(), 0, &root->transform());
    }

    platforms.emplace_back(root);
    if (Player* player = rocketPlayer()) player->addPlatform(root);
    deleteLastPlatform();
    if (cubeManager) cubeManager->SpawnCube(*root, planetDue);
}

// Tests the place the root already has, then draws new ones around `offset` by the same rules as
// the first draw, until one is clear or the limit is reached.
void PlatformManager::moveClear(eng::GameObject& root, eng::Vec3 offset, bool planetDue) const {
    // What stays after this spawn: the launch pad and the other platforms
    // present from the start, and the platform just completed (the oldest of
    // two goes at the end of the spawn).
    std::vector<eng::GameObject*> keep;
    scene().findAllWithTag("Platform", keep);
    // The new root is not in the list yet. With two roots listed, it becomes the third and index 0
    // is destroyed, so the search starts at index 1; with one listed, that one stays and counts.
    for (size_t i = platforms.size() >= 2 ? 1 : 0; i < platforms.size(); ++i)
        if (platforms[i]) keep.push_back(platforms[i].get());
    std::vector<Footprint> around;
    // The new root is already in the scene, so the tag search may return it or something below it.
    // Neither may count as its neighbour.
    for (eng::GameObject* o : keep)
        if (o != &root && !o->transform().isChildOf(root.transform())) around.push_back(footprintOf(*o, clearance));
    if (around.empty()) return;

    eng::Vec2 at = root.transform().position().xy();
    // The footprint is measured once and shifted to the origin, so each candidate place needs only
    // a shift and the object itself moves once, at the end.
    const Footprint own = footprintOf(root, clearance).movedBy(-at);
    auto clear = [&](eng::Vec2 p) {
        Footprint there = own.movedBy(p);
        return std::all_of(around.begin(), around.end(),
                           [&](const Footprint& f) { return clearOf(there, f, clearance.gap); });
    };
    for (int draws = 1; !clear(at); ++draws) {
        // The starting place counts as the first draw, so at most 399 new ones follow. After the
        // last failure the latest draw is used as it is.
        if (draws >= kMaxClearDraws) {
            eng::Log::warning("PlatformManager: no clear place for the next platform was found; it may be crowded");
            break;
        }
        at = offset.xy() + chooseOffset(offset, planetDue);
    }
    root.transform().setPosition({at, 0});
}

const eng::Template* PlatformManager::CreateRandomPlatformVariant() const {
    const int w1 = platform_variant_1_weight, w2 = platform_variant_2_weight, w3 = platform_variant_3_weight;
    const int total = w1 + w2 + w3 + platform_variant_4_weight;
    // r never reaches total, and the first test is strict: with equal weights
    // the first and last variants come up a little less often.
    const int r = eng::Random::shared().range(1, total);
    // With four weights of 25, r runs from 1 to 99: 1 to 24 picks the first variant, 25 to 50 the
    // second, 51 to 75 the third and 76 to 99 the fourth.
    if (r < w1) return &platform_variant_1;
    if (r <= w1 + w2) return &platform_variant_2;
    if (r <= w1 + w2 + w3) return &platform_variant_3;
    if (r <= total) return &platform_variant_4;
    return nullptr;
}

void PlatformManager::deleteLastPlatform() {
    if (platforms.size() <= 2) return;
    // The reference is copied before the erase, because the Player must be told about the root
    // while it still exists and the list no longer holds it.
    eng::Ref<eng::GameObject> oldest = platforms.front();
    platforms.erase(platforms.begin());
    if (Player* player = rocketPlayer()) player->removePlatform(oldest.get());
    if (oldest) scene().destroy(*oldest);
}

// Goes from oldest to newest and takes the first platform whose `complete` equals `landedOn`. One
// without an active spawn point is passed over for the next match.
eng::Transform* PlatformManager::firstSpawnPoint(bool landedOn) const {
    for (const auto& root : platforms) {
        Platform* p = root ? platformOfRoot(*root) : nullptr;
        if (!p || p->complete != landedOn) continue;
        if (eng::Transform* t = firstSpawnPointBelow(root->transform())) return t;
    }
    return nullptr;
}

void PlatformManager::RespawnRocketOnNextPlatform() {
    eng::Transform* point = nullptr;
    // A score above zero means a platform was landed on, so the rocket returns there. At zero it
    // is put on the platform still ahead.
    if (currentScore() != 0) {
        if (!rocket) {
            eng::Log::error("Rocket is null");
            return;
        }
        point = FindCurrentPlatformSpawnPoint();
    } else {
        point = FindNextPlatformSpawnPoint();
    }
    if (!rocket) rocket = scene().findWithTag("Player");
    if (!rocket) return;
    if (point)
        rocket->transform().setPosition(point->position());
    else
        eng::Log::warning("PlatformManager: no platform to put the rocket back on; it stays where it was");
    // Upright, not firing and legs reset apply even when no spawn point was found and the rocket
    // keeps its position.
    rocket->transform().setRotation(0);
    if (Player* player = rocketPlayer()) {
        player->Fire(false);
        player->ResetLegs();
    }
}

Platform* PlatformManager::FindClosestPlatform() const {
    if (!rocket) return nullptr;
    const eng::Vec3 from = rocket->transform().position();
    eng::GameObject* best = nullptr;
    float bestDist = 0;
    for (const auto& root : platforms) {
        if (!root) continue;
        float d = (root->transform().position() - from).length();
        if (bestDist == 0) bestDist = d;
        if (d <= bestDist) {
            best = root.get();
            bestDist = d;
        }
    }
    if (!best) return nullptr;
    // A planet system carries its Platform on an object below the root, an ordinary root on
    // itself.
    if (best->tag() == "Planet") return best->getComponentInChildren<Platform>(true);
    return best->getComponent<Platform>();
}

bool PlatformManager::IsNextPlatformPlanet() const { return IsPlanetDue(currentScore(), planetSpawnOnScore); }

bool PlatformManager::IsNextPlatformBeforePlanet() const {
    return IsPlanetNextButOne(currentScore(), planetSpawnOnScore);
}

// Tests the score again by itself, so a call when no planet is due gives nothing and shows no
// text.
void PlatformManager::CheckIfGiveFreeFuel() {
    if (!IsPlanetDue(currentScore(), planetSpawnOnScore)) return;
    if (shopManager) shopManager->GivePowerUp("Fuel");
    if (gamemanager) gamemanager->SpawnFloatingText("Free fuel");
}

void PlatformManager::writeReport(nlohmann::json& game) const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& root : platforms) {
        if (!root) continue;
        const Platform* p = platformOfRoot(*root);
        eng::Vec3 at = root->transform().position();
        // A root without a Platform is still listed, with complete, shop and bonus all false.
        list.push_back({{"position", {at.x, at.y}},
                        {"complete", p && p->complete},
                        {"shop", p && p->IsShop()},
                        {"bonus", p && p->isBonus},
                        {"planet", root->tag() == "Planet"}});
    }
    game["platforms"] = std::move(list);
    // Counts planet systems since start(), including those already destroyed, so it can exceed the
    // planets listed.
    game["planetSystemsPlaced"] = planetsSpawnedCount;
}

} // namespace game
