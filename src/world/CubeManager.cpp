/*
 * Rolls the chance, picks a position, then instantiates the cube template there; the SpawnCube
 * overloads differ only in how they find the spot.
 */
#include "world/CubeManager.h"

#include "platform/core/Random.h"
#include "platform/core/Scene.h"

namespace game {
namespace {

// Root first, depth first, active transforms only; the last match wins.
void lastSpawnPoint(const eng::Transform& t, eng::Vec2& at) {
    // Returning here skips the whole subtree, so spawn points under a switched-off part don't
    // count.
    if (!t.gameObject().activeInHierarchy()) return;
    if (t.gameObject().name() == "CubeSpawnPoint") at = t.position().xy();
    for (const eng::Transform* c : t.children())
        lastSpawnPoint(*c, at);
}

} // namespace

bool CubeManager::passesChance(bool overrideChanceToSpawn) const {
    // The override short-circuits, so a forced cube draws nothing from the shared random sequence.
    return overrideChanceToSpawn || eng::Random::shared().value() <= chanceToSpawn;
}

void CubeManager::place(eng::Vec2 at) {
    if (!cube) return;
    scene().instantiate(cube, {at.x, at.y, 0}, 0, cubeGroup ? &cubeGroup->transform() : nullptr);
}

void CubeManager::SpawnCube(eng::GameObject& platform, bool overrideChanceToSpawn) {
    eng::Vec2 at = platform.transform().position().xy();
    if (!passesChance(overrideChanceToSpawn)) return;
    lastSpawnPoint(platform.transform(), at);
    place(at);
}

void CubeManager::SpawnCube(eng::GameObject& platform, eng::Vec2 offset, bool overrideChanceToSpawn) {
    if (!passesChance(overrideChanceToSpawn)) return;
    // Added as is: the platform's rotation and scale don't turn or stretch the offset.
    place(platform.transform().position().xy() + offset);
}

} // namespace game
