#pragma once
// The small sponsor spaceship that marks a bonus platform: it circles its
// parent (the platform) at the radius it was created at, `rotation_speed`
// degrees per second, without turning itself.
#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace game {

class SponsorShip : public eng::Component {
public:
    eng::Transform* axis = nullptr; // the parent, set before the first frame tick
    float rotation_speed = 0;       // editor-set, degrees per second, counter-clockwise
    float distance = 0;
    float angle = 0;
    eng::Vec3 direction{};

    void start() override;
    void update(float dt) override;

private:
    void UpdateRotation(float dt);
};

} // namespace game
