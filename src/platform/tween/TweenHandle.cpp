/*
 * Each call looks the record up afresh, first through the weak runner reference and then by id,
 * and does nothing when either step fails. No record pointer is kept between calls, since the
 * runner moves its records.
 */
#include "platform/tween/TweenHandle.h"

#include "platform/tween/TweenRunner.h"

namespace eng {

TweenHandle::TweenHandle(TweenRunner& runner, std::uint64_t id) : runner_(&runner), id_(id) {}

TweenRecord* TweenHandle::record() const {
    TweenRunner* runner = runner_.get();
    return runner ? runner->find(id_) : nullptr;
}

TweenHandle& TweenHandle::ease(Ease curve) {
    if (TweenRecord* r = record()) r->ease = curve;
    return *this;
}

TweenHandle& TweenHandle::delay(float seconds) {
    // The runner looks at the delay only until the tween has begun, so a later change is not
    // stored.
    if (TweenRecord* r = record(); r && !r->begun) r->delay = seconds;
    return *this;
}

TweenHandle& TweenHandle::useRealTime(bool real) {
    if (TweenRecord* r = record()) r->clock = real ? TweenClock::Real : TweenClock::Game;
    return *this;
}

TweenHandle& TweenHandle::onComplete(std::function<void()> done) {
    if (TweenRecord* r = record()) r->onComplete = std::move(done);
    return *this;
}

TweenHandle& TweenHandle::loop(TweenLoop mode, int rounds) {
    if (TweenRecord* r = record()) {
        // For example, 3 rounds store 2 and PingPong with 2 stores 1, which runs there and back.
        // Both 0 and 1 play a single round.
        r->loop = mode;
        // `rounds` counts every round; the record counts the ones still to come.
        r->roundsLeft = rounds < 0 ? -1 : (rounds > 0 ? rounds - 1 : 0);
    }
    return *this;
}

// hasFrom stops the runner from reading the start value off the object. On a tween already under
// way, the next frame interpolates from the new start.
TweenHandle& TweenHandle::from(Vec3 start) {
    if (TweenRecord* r = record()) {
        r->from = {start.x, start.y, start.z, 0};
        r->hasFrom = true;
    }
    return *this;
}

TweenHandle& TweenHandle::from(Color start) {
    if (TweenRecord* r = record()) {
        r->from = {start.r, start.g, start.b, start.a};
        r->hasFrom = true;
    }
    return *this;
}

TweenHandle& TweenHandle::from(float start) {
    if (TweenRecord* r = record()) {
        r->from = {start, 0, 0, 0};
        r->hasFrom = true;
    }
    return *this;
}

void TweenHandle::cancel() {
    if (TweenRunner* runner = runner_.get()) runner->cancel(id_);
}

bool TweenHandle::active() const { return record() != nullptr; }

} // namespace eng
