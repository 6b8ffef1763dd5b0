#pragma once
// Puts a cube on new platforms: on an ordinary platform by chance, on a
// planet system always. Cubes hang under `cubeGroup`, not their platform, so
// an uncollected cube stays when its platform is gone.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/math/Math.h"

namespace game {

class CubeManager : public eng::Component {
public:
    // Editor-set.
    eng::Ref<eng::GameObject> cubeGroup;
    eng::Template cube;      // a trigger collider and the Cube component
    float chanceToSpawn = 0; // 0..1, for ordinary platforms

    // At the platform's last active "CubeSpawnPoint", else at its root.
    void SpawnCube(eng::GameObject& platform, bool overrideChanceToSpawn);
    void SpawnCube(eng::GameObject& platform, eng::Vec2 offset, bool overrideChanceToSpawn);

private:
    bool passesChance(bool overrideChanceToSpawn) const;
    void place(eng::Vec2 at);
};

} // namespace game
