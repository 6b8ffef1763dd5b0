#pragma once
// A gentle bob: the object rides up and down on a sine of the game time
// around the position it had when the component was last enabled. Works on
// the local position, so it serves world objects and interface elements.
#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace game {

class ObjectFloat : public eng::Component {
public:
    float amplitude = 0.2f;     // editor-set: height of the bob (world or canvas units)
    float speed = 2;            // editor-set: radians per second
    bool random_offset = false; // editor-set: start at a random phase
    float tempVal = 0;          // base height
    float offset = 0;           // phase, radians
    eng::Vec3 tempPos;          // base position

    // Takes the current position as the base (and a new phase when random).
    void InitCoords();

    void onEnable() override { InitCoords(); }
    void update(float dt) override;
};

} // namespace game
