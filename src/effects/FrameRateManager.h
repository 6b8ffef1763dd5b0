#pragma once
// Holds the frame rate on its own schedule: after each frame has been drawn
// it sleeps until shortly before the next frame is due, then spins the rest
// away, so frames are shown at an even rhythm whatever their work. The
// schedule is absolute: after an overrun the next frames run without waiting
// until it has caught up.
#include "platform/core/Component.h"

namespace game {

class FrameRateManager : public eng::Component {
public:
    int MaxRate = 9999;         // frame-rate cap handed to the engine, high so it never limits
    float TargetFrameRate = 60; // frames per second held
    // Seconds since the application started at which the next frame is due.
    // Double, not float: a float loses a millisecond of this within hours.
    double currentFrameTime = 0;

    // Sleep stops this long before the due time; the rest is spun. Less
    // spins less, but trusts the system's sleep to wake in time.
    static constexpr double defaultSpinMargin = 0.01;
    double spinMargin = defaultSpinMargin;

    void awake() override;

    eng::Routine WaitForNextFrame();

private:
    void holdSchedule();
};

} // namespace game
