#pragma once
// Box2D contact listener that only records: callbacks run inside the step,
// where the world is locked, so nothing may be created or destroyed there.
// Sensor pairs are not recorded here (TouchingPairs reads them after the step).
#include <vector>

#include <box2d/b2_world_callbacks.h>

#include "platform/physics/PhysicsEvents.h"

namespace eng {

class ContactGatherer final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    std::vector<ContactEvent>& begins() { return begins_; }

private:
    std::vector<ContactEvent> begins_;
};

} // namespace eng
