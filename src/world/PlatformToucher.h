#pragma once
// On a platform's solid body: an asteroid that hits it is destroyed with its
// explosion (once; an asteroid already handed over is left alone).
#include "platform/core/Component.h"

namespace game {

class PlatformToucher : public eng::Component {
public:
    void onContactBegin(const eng::Collision& collision) override;
};

// Hands an asteroid to the scene's AsteroidManager to be destroyed with its
// explosion. Objects without an Asteroid are ignored.
void explodeAsteroid(eng::GameObject& asteroid);

} // namespace game
