#pragma once
// A collectable cube: the rocket flying or landing into its trigger adds one
// cube to the run, plays "PickUp" and removes it.
#include "platform/core/Component.h"

namespace game {

class Cube : public eng::Component {
public:
    void onTriggerEnter(eng::Collider& other) override;
};

} // namespace game
