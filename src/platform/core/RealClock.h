#pragma once
// The wall clock and the main thread's sleep, for code that paces frames
// against real time. The engine's own realTime counts frame lengths instead
// (a headless run has no wall clock); tests swap in a clock of their own.
namespace eng {

class RealClock {
public:
    virtual ~RealClock() = default;
    // Seconds since the application started.
    virtual double now() = 0;
    // Blocks the calling thread for about `ms` milliseconds (0 or less: returns at once).
    virtual void sleepMs(int ms) = 0;

    // The steady clock of the system.
    static RealClock& system();
};

} // namespace eng
