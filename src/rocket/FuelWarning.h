#pragma once
// Warns before the tank runs dry: when no spare can is left and the gauge
// falls below a fraction of a full tank, the gauge pulses and the warning
// sound plays once for that tank. Also keeps the count of spare cans beside
// the gauge. Sits on the gauge, not on the rocket, so it outlives a crash.
#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace eng {
class Slider;
class Text;
} // namespace eng

namespace game {

class Fuel;

class FuelWarning : public eng::Component {
public:
    eng::Ref<Fuel> fuel;          // editor-set
    eng::Ref<eng::Slider> gauge;  // editor-set: its fill pulses
    eng::Ref<eng::Text> cansLeft; // editor-set: "x2", or none
    float lowFraction = 0.2f;     // editor-set: of a full gauge
    float pulseHz = 2.5f;         // editor-set
    eng::Color normal, warning;   // editor-set: the fill's colours

    // No spare can and the gauge below the warning level.
    bool IsLow() const;

    void start() override;
    void update(float dt) override;

private:
    bool warned_ = false; // the sound has played for this tank
    float phase_ = 0;     // of the pulse, in turns
    eng::Color countColor_{1, 1, 1, 1};
};

} // namespace game
