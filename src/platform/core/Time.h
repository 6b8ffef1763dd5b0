#pragma once
// The engine's clocks. Game time follows the time scale (0 freezes physics,
// tweens and game-time waits); real time does not.
#include <cstdint>

namespace eng {

struct TimeState {
    double gameTime = 0; // seconds of scaled time since the engine started
    double realTime = 0; // seconds of unscaled time since the engine started
    float deltaTime = 0; // scaled length of the current frame
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 1.f / 60.f; // physics step length
    float timeScale = 1;
    float maximumDeltaTime = 1.f / 3.f; // a longer frame is clamped (a debugger stop, a hitch)
    int maxPhysicsStepsPerFrame = 8;
    int targetFrameRate = 60; // frame-rate cap; 0 or less: uncapped
    bool vSync = true;
    std::uint64_t frameCount = 0;
    double physicsAccumulator = 0;
};

// Static access to the current engine's clocks, for components.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static double time();
    static double realtimeSinceStartup();
    static float timeScale();
    static void setTimeScale(float scale);
    static std::uint64_t frameCount();
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);
    static bool vSync();
    static void setVSync(bool on);
};

} // namespace eng
