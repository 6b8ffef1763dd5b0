/*
 * Implements the system clock on steady_clock, so now() never runs backwards when the system time
 * is changed.
 */
#include "platform/core/RealClock.h"

#include <chrono>
#include <thread>

namespace eng {
namespace {

// Taken while the program starts up, before main.
const auto g_start = std::chrono::steady_clock::now();

class SystemClock final : public RealClock {
public:
    double now() override { return std::chrono::duration<double>(std::chrono::steady_clock::now() - g_start).count(); }
    void sleepMs(int ms) override {
        if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
};

} // namespace

// One shared instance, built on the first call; callers get a reference and must not delete it.
RealClock& RealClock::system() {
    static SystemClock clock;
    return clock;
}

} // namespace eng
