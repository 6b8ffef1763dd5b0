/*
 * Reduces an object tree to world-space boxes and discs, then compares two such sets. collect()
 * walks the active objects and sorts their colliders into blocking shapes and approaches.
 * clearOf() tests approaches against blocking shapes in both directions, then the distance between
 * the blocking shapes. Two approaches may overlap each other freely.
 */
#include "world/PlacementClearance.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "world/Moon.h"

namespace game {
namespace {

using Box = Footprint::Box;
using Disc = Footprint::Disc;

// Transforms all four corners, so a turned box gets the upright box around it: a 2 by 2 square at
// 45 degrees becomes about 2.83 wide. The result may be larger than the collider, never smaller.
Box boundsOf(const eng::BoxCollider2D& box) {
    const eng::Transform& t = box.transform();
    eng::Vec2 h = box.size() * 0.5f, o = box.offset();
    Box b{t.transformPoint(o - h), t.transformPoint(o - h)};
    for (eng::Vec2 corner : {eng::Vec2{h.x, -h.y}, h, eng::Vec2{-h.x, h.y}}) {
        eng::Vec2 p = t.transformPoint(o + corner);
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    return b;
}

// The larger axis, so an unevenly scaled circle isn't underestimated; abs() covers mirrored
// objects.
float scaleOf(const eng::Transform& t) {
    eng::Vec3 s = t.lossyScale();
    return std::max(std::abs(s.x), std::abs(s.y));
}

Box grown(Box b, float by) { return {b.min - eng::Vec2{by, by}, b.max + eng::Vec2{by, by}}; }

// Strict comparisons: boxes that merely touch do not overlap.
bool overlap(const Box& a, const Box& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool overlap(const Box& a, const Disc& d) {
    // The box's closest point to the centre, or the centre itself when it lies inside. For a box
    // from 0 to 2 and a disc at (3, 1) with radius 1, it is (2, 1), at distance 1: touching, so no
    // overlap.
    eng::Vec2 nearest{std::clamp(d.centre.x, a.min.x, a.max.x), std::clamp(d.centre.y, a.min.y, a.max.y)};
    return (nearest - d.centre).length() < d.radius;
}

bool overlap(const Disc& a, const Disc& b) { return (a.centre - b.centre).length() < a.radius + b.radius; }

// The approaches of `a` against everything that `b` blocks.
bool approachesFree(const Footprint& a, const Footprint& b) {
    for (const Box& room : a.approaches) {
        for (const Box& s : b.solidBoxes)
            if (overlap(room, s)) return false;
        for (const Disc& s : b.solidDiscs)
            if (overlap(room, s)) return false;
    }
    return true;
}

bool blocksApart(const Footprint& a, const Footprint& b, float gap) {
    for (const Box& s : a.solidBoxes) {
        // Only one shape of a pair is grown, or the gap would count twice. With gap 1, a box
        // ending at x = 2 allows a neighbour from x = 3 on.
        Box near = grown(s, gap);
        for (const Box& o : b.solidBoxes)
            if (overlap(near, o)) return false;
        for (const Disc& o : b.solidDiscs)
            if (overlap(near, o)) return false;
    }
    for (const Disc& s : a.solidDiscs) {
        for (const Box& o : b.solidBoxes)
            if (overlap(grown(o, gap), s)) return false;
        for (const Disc& o : b.solidDiscs)
            if (overlap({s.centre, s.radius + gap}, o)) return false;
    }
    return true;
}

void collect(const eng::GameObject& o, eng::Vec2 orbitCentre, const ClearanceRules& rules, Footprint& out) {
    // An inactive object drops its whole subtree, so moons switched off take no room.
    if (!o.activeSelf()) return;
    const bool moon = o.getComponent<Moon>() != nullptr;
    if (auto* circle = o.getComponent<eng::CircleCollider2D>(); circle && !circle->isTrigger()) {
        float r = circle->radius() * scaleOf(o.transform());
        eng::Vec2 at = o.transform().transformPoint(circle->offset());
        // A moon 5 units out with radius 1 blocks a disc of radius 6 about the root's position.
        if (moon) // it comes round everywhere on its orbit
            out.solidDiscs.push_back({orbitCentre, (at - orbitCentre).length() + r});
        else
            out.solidDiscs.push_back({at, r});
    }
    if (auto* box = o.getComponent<eng::BoxCollider2D>()) {
        Box b = boundsOf(*box);
        // Solid boxes block under any name; of the triggers only "Field" counts. A zone from (0,
        // 0) to (4, 1) with margin 1 and height 10 needs (-1, 0) to (5, 11) free.
        if (!box->isTrigger())
            out.solidBoxes.push_back(b);
        else if (o.name() == "Field")
            out.approaches.push_back({{b.min.x - rules.approachMargin, b.min.y},
                                      {b.max.x + rules.approachMargin, b.max.y + rules.approachHeight}});
    }
    for (const eng::Transform* c : o.transform().children())
        collect(c->gameObject(), orbitCentre, rules, out);
}

} // namespace

// Works on a copy, so one measured footprint can be tried at several places.
Footprint Footprint::movedBy(eng::Vec2 shift) const {
    Footprint f = *this;
    for (auto* list : {&f.solidBoxes, &f.approaches})
        for (Box& b : *list) {
            b.min += shift;
            b.max += shift;
        }
    for (Disc& d : f.solidDiscs)
        d.centre += shift;
    return f;
}

Footprint footprintOf(const eng::GameObject& root, const ClearanceRules& rules) {
    Footprint f;
    collect(root, root.transform().position().xy(), rules, f);
    return f;
}

bool clearOf(const Footprint& a, const Footprint& b, float gap) {
    return approachesFree(a, b) && approachesFree(b, a) && blocksApart(a, b, gap);
}

} // namespace game
