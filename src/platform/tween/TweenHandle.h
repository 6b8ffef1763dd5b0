#pragma once
// A weak handle to one running tween. Its setters configure the tween right
// after it was made (they chain); they have no effect once it has ended, and
// so does cancel(). Copies refer to the same tween.
#include <cstdint>
#include <functional>

#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenOptions.h"

namespace eng {

class TweenRunner;
struct TweenRecord;

class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(TweenRunner& runner, std::uint64_t id);

    TweenHandle& ease(Ease curve);
    // Seconds (of the tween's clock) before it starts; the start value is read then.
    TweenHandle& delay(float seconds);
    TweenHandle& useRealTime(bool real = true);
    // Runs once, after the end value has been applied. Not run when the tween
    // is cancelled, replaced or its object is destroyed.
    TweenHandle& onComplete(std::function<void()> done);
    // `rounds` < 0 repeats for ever; onComplete runs after the last round.
    TweenHandle& loop(TweenLoop mode, int rounds = -1);
    // Start value instead of the value found when the tween starts.
    TweenHandle& from(Vec3 start);
    TweenHandle& from(Color start);
    TweenHandle& from(float start);

    // Ends the tween where it is, without its completion callback.
    void cancel();
    // Running or waiting out its delay.
    bool active() const;

private:
    TweenRecord* record() const;
    Ref<TweenRunner> runner_;
    std::uint64_t id_ = 0;
};

} // namespace eng
