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
    struct Slot {
        std::uint64_t key;
        std::size_t position; // in pairs_
    };
    static constexpr std::uint64_t kFree = ~std::uint64_t(0); // no pair has it: the smaller id comes first
    static constexpr std::size_t kNotFound = ~std::size_t(0);

    template <class Drop> void removePairs(Drop drop);
    std::size_t find(std::uint64_t key) const;
    void addToIndex(std::uint64_t key, std::size_t position);
    // Makes the index anew from pairs_, with room for `pairs` of them.
    void rebuildIndex(std::size_t pairs);

    std::vector<Pair> pairs_;
    // Key -> position in pairs_: open addressing, at most half full. Every
    // touching contact of every step looks itself up here. It keeps its
    // storage from step to step, so a steady physics step allocates nothing.
    std::vector<Slot> index_;
};

} // namespace eng
