#pragma once
// The repeller field's own physics: every asteroid inside the field's trigger
// is pushed away from its centre, harder the nearer it is (a point effector).
#include "platform/core/Component.h"

namespace game {

class ForceFieldPush : public eng::Component {
public:
    float push = 0;   // editor-set: acceleration at the centre, units/s² (falls to 0 at the edge)
    float radius = 1; // editor-set: the field's radius, world units

    void onTriggerStay(eng::Collider& other) override;
};

} // namespace game
