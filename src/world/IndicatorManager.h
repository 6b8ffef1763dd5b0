#pragma once
// The distances every platform's way-finder uses, set once on the object
// named "GameManager" so all platforms share them.
#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace game {

class IndicatorManager : public eng::Component {
public:
    // Editor-set.
    float indicator_distance = 0;               // screen label, canvas units from the centre
    float indicator_arrow_distance_further = 0; // arrow, world units from the rocket before the first landing
    float indicator_arrow_distance_closer = 0;  // the same after it
    // The label runs on an ellipse rather than a circle: above and below the
    // centre it stands this far out (0: as far as indicator_distance), and
    // its centre keeps `indicator_margin` from the screen's sides and its top
    // and bottom (0: no limit), so it stays near the edge on any screen.
    float indicator_distance_vertical = 0;
    eng::Vec2 indicator_margin;
};

} // namespace game
