#pragma once
// A float that moves toward a target at a steady rate, read through an
// easing curve: the value behind a landing gear swinging out or a light
// fading on and off. The owner calls update(dt) from its own frame tick, so
// it follows whichever clock the owner uses (game time: frozen in a pause).
#include "platform/tween/Ease.h"

namespace eng {

class AnimatedValue {
public:
    // `secondsPerUnit`: time to travel a distance of 1 (from 0 to 1); 0 jumps.
    explicit AnimatedValue(float secondsPerUnit = 0.25f, Ease ease = Ease::Linear, float start = 0)
        : secondsPerUnit_(secondsPerUnit), ease_(ease), raw_(start), target_(start) {}

    void setTarget(float target) { target_ = target; }
    void setTarget(bool on) { target_ = on ? 1.f : 0.f; }
    float target() const { return target_; }
    // Jumps to `value` and stays there.
    void snap(float value) { raw_ = target_ = value; }
    void update(float dt);

    // The steadily moving value.
    float raw() const { return raw_; }
    // The raw value through the easing curve, for a value that runs in [0, 1].
    float value() const { return evaluate(ease_, raw_); }
    bool settled() const { return raw_ == target_; }

private:
    float secondsPerUnit_;
    Ease ease_;
    float raw_;
    float target_;
};

} // namespace eng
