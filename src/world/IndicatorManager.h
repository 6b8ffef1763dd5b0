#pragma once
// The three distances every platform's way-finder uses, set once on the
// object named "GameManager" so all platforms share them.
#include "platform/core/Component.h"

namespace game {

class IndicatorManager : public eng::Component {
public:
    // Editor-set.
    float indicator_distance = 0;               // screen label, canvas units from the centre
    float indicator_arrow_distance_further = 0; // arrow, world units from the rocket before the first landing
    float indicator_arrow_distance_closer = 0;  // the same after it
};

} // namespace game
