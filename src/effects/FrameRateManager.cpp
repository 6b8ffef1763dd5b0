/*
 * Switches vertical sync off and paces by hand: a routine started in awake moves the due time on
 * by one frame after each drawn frame and waits for it.
 */
#include "effects/FrameRateManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace game {

void FrameRateManager::awake() {
    eng::Time::setVSync(false);
    eng::Time::setTargetFrameRate(MaxRate);
    currentFrameTime = eng::Engine::current().realClock().now();
    startRoutine(WaitForNextFrame());
}

eng::Routine FrameRateManager::WaitForNextFrame() {
    for (;;) {
        co_await eng::WaitFrameDrawn{};
        holdSchedule();
    }
}

void FrameRateManager::holdSchedule() {
    if (!(TargetFrameRate > 0)) {
        eng::Log::warning("FrameRateManager: TargetFrameRate must be above 0, holding 60");
        TargetFrameRate = 60;
    }
    eng::RealClock& clock = eng::Engine::current().realClock();
    currentFrameTime += 1.0 / TargetFrameRate;
    double t = clock.now();
    // At 60 a frame lasts 16.7 ms; with 4 ms used and the 10 ms margin kept back, it sleeps 2 ms
    // and spins the rest.
    double sleep = currentFrameTime - t - spinMargin;
    if (sleep > 0) clock.sleepMs(static_cast<int>(sleep * 1000));
    if (t < currentFrameTime)
        while (clock.now() < currentFrameTime) {
        }
}

} // namespace game
