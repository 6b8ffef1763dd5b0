/*
 * Once a frame, update() advances the live records, and advance() works out the eased values that
 * apply() writes to the transform, the receiver or the setter. Ending a tween only marks it
 * finished; the record stays in its list until the sweep after the walk, so setters may cancel
 * tweens during it. The sweep comes before the merge of waiting tweens, and completion callbacks
 * run after both, when the lists are consistent again.
 */
#include "platform/tween/TweenRunner.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/tween/TweenColorTarget.h"
#include "platform/tween/TweenOpacityTarget.h"

namespace eng {
namespace {
// Same slack as the routine clock, so a 1 s tween ends on the frame a 1 s wait does.
constexpr double kEndSlack = 1e-6;

TweenRecord::Values fromVec3(Vec3 v) { return {v.x, v.y, v.z, 0}; }
Vec3 toVec3(const TweenRecord::Values& v) { return {v[0], v[1], v[2]}; }
} // namespace

TweenRecord& TweenRunner::add(TweenRecord record) {
    // One counter serves all runners and starts at 1, so the id 0 of an empty handle matches no
    // tween.
    static std::uint64_t nextId = 1;
    record.id = nextId++;
    record.createdFrame = Time::frameCount();
    // Replacement goes by property alone and takes effect at once, even if the new tween has a
    // delay. World and local moves therefore replace each other, and so do two colour tweens with
    // different setters on one owner.
    if (record.property != TweenProperty::Value) {
        auto replaced = [&](TweenRecord& r) {
            if (r.property == record.property) r.finished = true; // dropped without its callback
        };
        std::for_each(records_.begin(), records_.end(), replaced);
        std::for_each(incoming_.begin(), incoming_.end(), replaced);
    }
    // While update() walks records_, new tweens wait aside so that a setter
    // or callback adding a tween cannot move the record being run.
    auto& into = updating_ ? incoming_ : records_;
    into.push_back(std::move(record));
    return into.back();
}

// Finished records are skipped though they may still be in the list, so a handle goes dead as soon
// as its tween ends.
TweenRecord* TweenRunner::find(std::uint64_t id) {
    for (auto* list : {&records_, &incoming_})
        for (TweenRecord& r : *list)
            if (r.id == id && !r.finished) return &r;
    return nullptr;
}

void TweenRunner::cancel(std::uint64_t id) {
    if (TweenRecord* r = find(id)) r->finished = true;
}

void TweenRunner::cancelAll() {
    for (auto* list : {&records_, &incoming_})
        for (TweenRecord& r : *list)
            r.finished = true;
}

bool TweenRunner::busy() const {
    auto live = [](const TweenRecord& r) { return !r.finished; };
    return std::any_of(records_.begin(), records_.end(), live) || std::any_of(incoming_.begin(), incoming_.end(), live);
}

void TweenRunner::update(float dt) {
    const std::uint64_t frame = Time::frameCount();
    const float realDt = Time::unscaledDeltaTime();
    updating_ = true;
    for (size_t i = 0; i < records_.size(); ++i) {
        // A tween made in this frame waits for the next one, which leaves its creator time to
        // chain ease, delay or start value before the first step.
        if (records_[i].finished || records_[i].createdFrame == frame) continue;
        advance(records_[i], records_[i].clock == TweenClock::Real ? realDt : dt);
    }
    updating_ = false;

    records_.erase(std::remove_if(records_.begin(), records_.end(), [](const TweenRecord& r) { return r.finished; }),
                   records_.end());
    // Tweens cancelled or replaced while they waited are left out here.
    for (TweenRecord& r : incoming_)
        if (!r.finished) records_.push_back(std::move(r));
    incoming_.clear();

    // Callbacks run last: they may start, cancel or replace tweens freely.
    for (size_t i = 0; i < completed_.size(); ++i)
        completed_[i]();
    completed_.clear();
}

void TweenRunner::advance(TweenRecord& r, float step) {
    // Only colour and alpha tweens without a setter depend on a receiver; the others work on the
    // transform or through their callback.
    const bool viaReceiver =
        (r.property == TweenProperty::Color && !r.setColor) || (r.property == TweenProperty::Alpha && !r.setValue);
    if (viaReceiver && !r.receiver) {
        r.finished = true; // the widget it drove is gone
        return;
    }
    if (!r.begun) {
        if (r.delay > 0) {
            r.delay -= step;
            if (r.delay > 0) return;
            // With a delay of 0.05 and steps of 0.02, the third step leaves -0.01, so the tween
            // starts 0.01 s into its run and loses no time.
            step = -r.delay; // the part of this frame after the delay
            r.delay = 0;
        }
        if (!r.hasFrom) r.from = read(r);
        r.begun = true;
    }

    r.elapsed += step;
    // A duration of 0 counts as done at once, which also keeps the division below from dividing by
    // zero.
    const bool roundDone = r.duration <= 0 || r.elapsed + kEndSlack >= r.duration;
    float progress = roundDone ? 1.f : static_cast<float>(r.elapsed / r.duration);
    // Progress is turned round before easing, so the way back retraces the same curve: QuadIn a
    // quarter of the way back gives 0.75 * 0.75 = 0.5625.
    if (r.reversed) progress = 1 - progress;
    const float eased = evaluate(r.ease, progress);
    TweenRecord::Values v;
    for (int k = 0; k < 4; ++k)
        v[k] = lerp(r.from[k], r.to[k], eased);
    if (roundDone) {
        if (r.loop == TweenLoop::None || r.roundsLeft == 0) {
            r.finished = true;
            // Moved out because the sweep erases this record before the callbacks run.
            if (r.onComplete) completed_.push_back(std::move(r.onComplete));
        } else {
            if (r.roundsLeft > 0) --r.roundsLeft;
            // The overshoot carries into the next round: 1.02 s into a 1 s round leaves 0.02. One
            // step ends at most one round, so after a long frame the remaining rounds catch up one
            // per frame.
            r.elapsed = r.duration > 0 ? r.elapsed - r.duration : 0;
            if (r.loop == TweenLoop::PingPong) r.reversed = !r.reversed;
        }
    }
    // Comes after the bookkeeping but uses the values of the round just run, so a finished tween
    // still writes its end value.
    apply(r, v);
}

TweenRecord::Values TweenRunner::read(const TweenRecord& r) const {
    Transform& t = gameObject().transform();
    switch (r.property) {
    case TweenProperty::Position:
        return fromVec3(r.local ? t.localPosition() : t.position());
    case TweenProperty::Scale:
        return fromVec3(t.localScale());
    case TweenProperty::Color:
        if (auto* c = dynamic_cast<TweenColorTarget*>(r.receiver.get())) {
            Color col = c->tweenColor();
            return {col.r, col.g, col.b, col.a};
        }
        break;
    case TweenProperty::Alpha:
        if (auto* target = dynamic_cast<TweenOpacityTarget*>(r.receiver.get()))
            return {target->tweenOpacity(), 0, 0, 0};
        break;
    case TweenProperty::Value:
        break;
    }
    // Without a readable start value the tween begins at its end value and stays there for its
    // duration.
    return r.to;
}

void TweenRunner::apply(TweenRecord& r, const TweenRecord::Values& v) {
    Transform& t = gameObject().transform();
    switch (r.property) {
    case TweenProperty::Position:
        if (r.local)
            t.setLocalPosition(toVec3(v));
        else
            t.setPosition(toVec3(v));
        return;
    case TweenProperty::Scale:
        t.setLocalScale(toVec3(v));
        return;
    case TweenProperty::Color: {
        Color c{v[0], v[1], v[2], v[3]};
        if (r.setColor)
            r.setColor(c);
        else if (auto* target = dynamic_cast<TweenColorTarget*>(r.receiver.get()))
            target->setTweenColor(c);
        return;
    }
    case TweenProperty::Alpha:
        if (r.setValue)
            r.setValue(v[0]);
        else if (auto* target = dynamic_cast<TweenOpacityTarget*>(r.receiver.get()))
            target->setTweenOpacity(v[0]);
        return;
    case TweenProperty::Value:
        if (r.setValue) r.setValue(v[0]);
        return;
    }
}

} // namespace eng
