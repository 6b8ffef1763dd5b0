#pragma once
// The tile area of a parallax layer: a trigger zone that samples every 2 s
// whether the rocket is inside it, and asks its layer to jump one tile
// towards the rocket once a sample finds it outside.
#include "platform/core/Component.h"

namespace game {

class ParallaxBlock : public eng::Component {
public:
    static constexpr float kSampleSeconds = 2;

    bool need_to_shift = false;
    bool inside = true;
    float timer = 0;

    bool NeedToShift() const { return need_to_shift; }
    void Reset();

    void awake() override { Reset(); }
    void fixedUpdate(float dt) override;
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerStay(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;
};

} // namespace game
