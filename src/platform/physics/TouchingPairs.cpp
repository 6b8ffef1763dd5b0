/*
 * Turns the touches reported after each step into enter, stay and leave by marking pairs in a list
 * that outlives the step. The caller reports the touches through touch, then calls finishStep
 * once, which emits events, drops unseen pairs and clears the marks. pairs_ keeps the order of
 * first touch, while index_ finds a pair by key.
 */
#include "platform/physics/TouchingPairs.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody2D.h"

namespace eng {

// The smaller id goes in the upper 32 bits, so ids 7 and 3 give the same key in either order. Ids
// must fit in 32 bits.
std::uint64_t TouchingPairs::key(const Collider& a, const Collider& b) {
    std::uint64_t x = a.id(), y = b.id();
    return x < y ? (x << 32) | y : (y << 32) | x;
}

namespace {
// Whether a component on the collider's object or its body's object has a stay hook.
bool mayHearStay(const Collider* c) {
    if (!c) return false;
    if (c->gameObject().mayHaveHook(kHookTriggerStay)) return true;
    const Rigidbody2D* rb = c->attachedBody();
    return rb && rb->gameObject().mayHaveHook(kHookTriggerStay);
}

template <class Index> auto lowerBound(Index& index, std::uint64_t k) {
    return std::lower_bound(index.begin(), index.end(), k, [](const auto& e, std::uint64_t v) { return e.first < v; });
}
} // namespace

// Ask before touch reports the pair for this step, since touch adds new pairs to the same index.
bool TouchingPairs::touchedLastStep(std::uint64_t k) const {
    auto it = lowerBound(index_, k);
    return it != index_.end() && it->first == k;
}

void TouchingPairs::touch(Collider& a, Collider& b, bool sensor) {
    std::uint64_t k = key(a, b);
    auto it = lowerBound(index_, k);
    if (it == index_.end() || it->first != k) {
        // pairs_.size() is the position the push_back below will fill, so the index entry must
        // come first.
        index_.insert(it, {k, pairs_.size()});
        pairs_.push_back({k, Ref<Collider>(&a), Ref<Collider>(&b), sensor, true, true});
        return;
    }
    Pair& p = pairs_[it->second];
    p.seen = true;
    if (p.sensor != sensor) { // a collider turned into a trigger or back
        p.sensor = sensor;
        // Turning into a trigger then gives an enter rather than a stay; turning back gives no
        // leave, as the pair is no longer a sensor.
        p.fresh = true;
    }
}

void TouchingPairs::finishStep(std::vector<TriggerEvent>& out) {
    using Phase = TriggerEvent::Phase;
    for (const Pair& p : pairs_)
        if (p.sensor && p.fresh) out.push_back({Phase::Enter, p.a, p.b});
    for (const Pair& p : pairs_)
        if (p.sensor && p.seen && !p.fresh && (mayHearStay(p.a.get()) || mayHearStay(p.b.get())))
            out.push_back({Phase::Stay, p.a, p.b});
    for (const Pair& p : pairs_)
        if (!p.seen && p.sensor) out.push_back({Phase::Leave, p.a, p.b});
    // Solid pairs that stopped touching also go here, without an event.
    removePairs([](const Pair& p) { return !p.seen; });
    for (Pair& p : pairs_)
        p.seen = p.fresh = false;
}

void TouchingPairs::forget(std::uint32_t id) {
    removePairs([id](const Pair& p) { return (p.key >> 32) == id || (p.key & 0xffffffffu) == id; });
}

// `drop` runs twice per pair and must answer alike both times. With the middle of three pairs
// dropped, moved_ holds 0, gone, 1; the index is filtered by old positions before it is
// renumbered.
template <class Drop> void TouchingPairs::removePairs(Drop drop) {
    constexpr std::size_t kGone = ~std::size_t(0);
    moved_.resize(pairs_.size());
    std::size_t kept = 0;
    for (std::size_t i = 0; i < pairs_.size(); ++i)
        moved_[i] = drop(pairs_[i]) ? kGone : kept++;
    if (kept == pairs_.size()) return;
    pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(), drop), pairs_.end());
    // Removing keeps the key order: only the positions change.
    index_.erase(std::remove_if(index_.begin(), index_.end(), [&](const auto& e) { return moved_[e.second] == kGone; }),
                 index_.end());
    for (auto& e : index_)
        e.second = moved_[e.second];
}

} // namespace eng
