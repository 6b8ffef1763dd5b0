#pragma once
// Room around generated platforms, read from their colliders: what a root
// blocks (its solid colliders, and for each active moon the whole disc its
// orbit sweeps) and what it needs kept free (its approach: the room above
// each landing zone, widened a little, that a rocket comes down through).
// The generator uses it to turn down placements that could not be landed on.
#include <vector>

#include "platform/math/Math.h"

namespace eng {
class GameObject;
}

namespace game {

struct ClearanceRules {
    float approachHeight = 0; // how far above a landing zone's top the approach reaches
    float approachMargin = 0; // added to either side of a landing zone
    float gap = 0;            // the least distance between two roots' blocking parts
};

struct Footprint {
    struct Box {
        eng::Vec2 min, max;
    };
    struct Disc {
        eng::Vec2 centre;
        float radius = 0;
    };
    std::vector<Box> solidBoxes;
    std::vector<Disc> solidDiscs; // circle colliders and moon sweeps
    std::vector<Box> approaches;

    Footprint movedBy(eng::Vec2 shift) const;
};

// The footprint of `root` and everything active below it, in world units.
Footprint footprintOf(const eng::GameObject& root, const ClearanceRules& rules);

// Neither blocks the other's approach, and their blocking parts stay `gap` apart.
bool clearOf(const Footprint& a, const Footprint& b, float gap);

} // namespace game
