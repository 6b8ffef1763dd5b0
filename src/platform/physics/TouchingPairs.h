#pragma once
// The collider pairs that touched at the end of the last physics step. Box2D
// reports sensors only as begin and end, and restarts contacts when a body
// changes type or a shape is rebuilt; comparing what touches after each step
// with what touched before gives enter / stay / leave that survive both.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/physics/PhysicsEvents.h"

namespace eng {

class TouchingPairs {
public:
    static std::uint64_t key(const Collider& a, const Collider& b);

    bool touchedLastStep(std::uint64_t key) const;

    // Called for every touching pair after a step.
    void touch(Collider& a, Collider& b, bool sensor);
    // Closes the step: sensor pairs new this step enter, those seen again
    // stay (in the order they first touched), those not seen leave. A stay
    // that no component on either side could hear is left out.
    void finishStep(std::vector<TriggerEvent>& out);
    // Drops the collider's pairs without a leave.
    void forget(std::uint32_t colliderId);

private:
    struct Pair {
        std::uint64_t key;
        Ref<Collider> a, b;
        bool sensor;
        bool seen;
        bool fresh; // first touched in this step
    };
    // Removes the pairs `drop` picks, keeping the index sorted without a new sort.
    template <class Drop> void removePairs(Drop drop);

    std::vector<Pair> pairs_;
    // (key, position in pairs_), sorted by key. A flat index keeps its storage
    // from step to step, so a steady physics step allocates nothing.
    std::vector<std::pair<std::uint64_t, std::size_t>> index_;
    std::vector<std::size_t> moved_; // old position in pairs_ -> new one, while removing
};

} // namespace eng
