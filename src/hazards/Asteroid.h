#pragma once
// A drifting asteroid: launched once in a random direction with a fixed
// impulse, then left to the physics engine. In its first 0.1 s it removes
// itself silently when it overlaps another asteroid or a platform; when it is
// destroyed with `enableExplosion` set it leaves its explosion behind.
#include "platform/core/Component.h"
#include "platform/core/Template.h"
#include "platform/math/Math.h"

namespace eng {
class Rigidbody2D;
}

namespace game {

class AsteroidManager;

class Asteroid : public eng::Component {
public:
    // Editor-set.
    float speed = 0;    // magnitude of the launch impulse, N·s
    float minScale = 1; // range of the uniform scale
    float maxScale = 1;
    eng::Template explosion;  // carries AsteroidExplosion, which removes it
    float explosionScale = 1; // factor on the explosion's scale

    // Run-time state.
    eng::Ref<AsteroidManager> manager; // on the object named "AsteroidManager"
    eng::Ref<eng::Rigidbody2D> body;
    eng::Vec3 force;              // the launch impulse applied
    float timer = 0;              // age during the spawn grace window
    bool justSpawned = false;     // first 0.1 s of life
    bool isDestroyed = false;     // handed to AsteroidManager::DestroyAsteroid
    bool enableExplosion = false; // set by callers of DestroyAsteroid

    static constexpr float kGraceSeconds = 0.1f;

    void start() override;
    void update(float dt) override;
    void onContactBegin(const eng::Collision& collision) override;
    void onDestroy() override;
};

} // namespace game
