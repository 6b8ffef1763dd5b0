#pragma once
// A moon orbiting its planet system's centre. It starts with a 2-second
// warm-up at its warm-up speed and trail length, then settles to its normal
// speed while the trail blends to its normal length. Asteroids that hit it
// are destroyed with their explosion. Key R restarts every moon's warm-up.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/math/Math.h"

namespace eng {
class TrailRenderer;
}

namespace game {

class Moon : public eng::Component {
public:
    // Editor-set.
    float speed = 0;             // degrees per second, normal orbit
    float speed_warmup = 0;      // degrees per second, during the warm-up
    float trail_time_warmup = 0; // seconds, trail length during the warm-up
    float lerp_duration = 0;     // seconds of the trail blend

    // Set at creation, or by code.
    float trail_time = 0; // the trail renderer's configured time
    float trail_time_lerp = 0;
    float lerp_timer = 0;
    eng::Vec3 zAxis{0, 0, 1};
    bool warmup = true;
    float warmup_lenght = 2;
    float warmup_counter = 0;
    eng::Ref<eng::GameObject> planet; // the object tagged "Planet"
    eng::Ref<eng::TrailRenderer> trail;

    void RestartWarmup();

    void awake() override;
    void update(float dt) override;
    void fixedUpdate(float dt) override;
    void onContactBegin(const eng::Collision& collision) override;

private:
    void orbit(float degrees);
    void setTrailTime(float seconds);
};

} // namespace game
