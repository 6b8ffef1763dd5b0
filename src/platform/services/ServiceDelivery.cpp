#include "platform/services/ServiceDelivery.h"

#include "platform/core/Engine.h"

namespace eng {
namespace {

// Re-posts itself each frame until its time has come, so no thread is needed.
struct Delayed {
    double due;
    std::function<void()> work;
    void operator()() const {
        Engine& engine = Engine::current();
        if (engine.time().realTime + 1e-9 >= due)
            work();
        else
            engine.mainThread().post(*this);
    }
};

} // namespace

void deliverAfter(double seconds, std::function<void()> work) {
    Engine& engine = Engine::current();
    engine.mainThread().post(Delayed{engine.time().realTime + seconds, std::move(work)});
}

} // namespace eng
