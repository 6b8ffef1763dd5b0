#pragma once
// Runs the tweens of the object it sits on. Tween (Tween.h) adds one to an
// object on its first tween, so the tweens end with their object: no tween
// outlives or touches a destroyed target. Tweens pause while the object is
// inactive. Game code uses Tween and TweenHandle, not this class.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/tween/TweenRecord.h"

namespace eng {

class TweenRunner final : public Component {
public:
    // Adds a tween and returns it; an earlier tween of the same property
    // (other than Value) is dropped. The tween first advances in the frame
    // after the one in which it was added.
    TweenRecord& add(TweenRecord record);
    TweenRecord* find(std::uint64_t id);
    void cancel(std::uint64_t id);
    void cancelAll();
    // True while some tween runs or waits out its delay.
    bool busy() const;

    void update(float dt) override;

private:
    void advance(TweenRecord& r, float step);
    TweenRecord::Values read(const TweenRecord& r) const;
    void apply(TweenRecord& r, const TweenRecord::Values& v);

    RecycledVector<TweenRecord> records_;  // recycled: tweened objects come and go
    RecycledVector<TweenRecord> incoming_; // added while update() walks records_
    bool updating_ = false;
    std::vector<std::function<void()>> completed_; // reused each frame
};

} // namespace eng
