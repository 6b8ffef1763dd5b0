/*
 * Remembers which collider pairs touch from one step to the next and turns the differences into
 * trigger events. During a step touch marks the pairs still in contact; finishStep then emits
 * events, drops unmarked pairs and clears the marks. The pairs sit in a dense vector, and index_
 * is a hash table from a pair's key to its position there.
 */
#include "platform/physics/TouchingPairs.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody2D.h"

namespace eng {

// The smaller id goes in the upper half, so argument order does not matter: ids 7 and 3 give (3 <<
// 32) | 7 either way.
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

// The mask acts as a modulo only when slots is a power of two, which rebuildIndex ensures by
// doubling from 64.
std::size_t slotOf(std::uint64_t key, std::size_t slots) {
    // Fibonacci hashing: the ids in a key are small and close together.
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (slots - 1);
}
} // namespace

std::size_t TouchingPairs::find(std::uint64_t k) const {
    if (index_.empty()) return kNotFound;
    // The probe ends because the table is kept at most half full, so a free slot exists.
    for (std::size_t i = slotOf(k, index_.size());; i = (i + 1) & (index_.size() - 1)) {
        if (index_[i].key == k) return index_[i].position;
        if (index_[i].key == kFree) return kNotFound;
    }
}

void TouchingPairs::addToIndex(std::uint64_t k, std::size_t position) {
    std::size_t i = slotOf(k, index_.size());
    while (index_[i].key != kFree)
        i = (i + 1) & (index_.size() - 1);
    index_[i] = {k, position};
}

void TouchingPairs::rebuildIndex(std::size_t pairs) {
    std::size_t slots = index_.empty() ? 64 : index_.size();
    // For 33 pairs, 64 slots are fewer than 66, so the table grows to 128.
    while (slots < 2 * pairs)
        slots *= 2;
    index_.assign(slots, Slot{kFree, 0}); // keeps the storage when the size stays
    for (std::size_t i = 0; i < pairs_.size(); ++i)
        addToIndex(pairs_[i].key, i);
}

bool TouchingPairs::touchedLastStep(std::uint64_t k) const { return find(k) != kNotFound; }

void TouchingPairs::touch(Collider& a, Collider& b, bool sensor) {
    std::uint64_t k = key(a, b);
    std::size_t at = find(k);
    if (at == kNotFound) {
        if (2 * (pairs_.size() + 1) > index_.size()) rebuildIndex(pairs_.size() + 1);
        // A rebuild covers only stored pairs, so the new one is indexed here, at the position
        // push_back is about to give it.
        addToIndex(k, pairs_.size());
        pairs_.push_back({k, Ref<Collider>(&a), Ref<Collider>(&b), sensor, true, true});
        return;
    }
    Pair& p = pairs_[at];
    p.seen = true;
    if (p.sensor != sensor) { // a collider turned into a trigger or back
        p.sensor = sensor;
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
    // Runs after the leave events are made, since they are built from these pairs.
    removePairs([](const Pair& p) { return !p.seen; });
    for (Pair& p : pairs_)
        p.seen = p.fresh = false;
}

// With the pair gone no leave can follow, and a later touch counts as new.
void TouchingPairs::forget(std::uint32_t id) {
    removePairs([id](const Pair& p) { return (p.key >> 32) == id || (p.key & 0xffffffffu) == id; });
}

template <class Drop> void TouchingPairs::removePairs(Drop drop) {
    auto gone = std::remove_if(pairs_.begin(), pairs_.end(), drop);
    if (gone == pairs_.end()) return;
    pairs_.erase(gone, pairs_.end());
    rebuildIndex(pairs_.size()); // the positions after the first removed pair moved
}

} // namespace eng
