#pragma once
// The pilot's judgement: from what it sees, whether to fire the engine and
// which way to turn. It climbs off the platform it rests on, flies to a
// point above the next one, sinks onto it slowly and upright, lets go of
// the controls once it stands, and waits for the tank to refill before the
// next hop. Hazards it foresees push its path away from them.
#include <random>
#include <vector>

#include "autopilot/PilotSkill.h"
#include "autopilot/PilotView.h"

namespace pilot {

struct Controls {
    bool thrust = false;
    int turn = 0; // +1 counter-clockwise (A), -1 clockwise (D)
    bool operator==(const Controls&) const = default;
};

class FlightBrain {
public:
    FlightBrain(const PilotSkill& skill, std::uint32_t seed);

    // Decides for this moment. `dt` is the time since the last call;
    // `thrusting` says whether the engine fired since then.
    Controls decide(const PilotView& view, float dt, bool thrusting);

    // What it has learnt of the rocket: gravity and thrust, in m/s^2.
    float gravity() const { return gravity_; }
    float thrustAcceleration() const { return thrust_; }

private:
    eng::Vec2 desiredVelocity(const PilotView& view, bool& touchdown);
    eng::Vec2 avoidance(const PilotView& view) const;
    // Whether a hazard it can foresee will pass close within `horizon` seconds.
    bool hazardComing(const PilotView& view, float horizon) const;
    void learn(const PilotView& view, float dt, bool thrusting);
    void trackHazards(const PilotView& view, float dt);
    float noise(float spread);

    PilotSkill skill_;
    std::mt19937 random_;
    float gravity_ = 3.4f;
    float thrust_ = 7.8f;
    bool haveLast_ = false;
    eng::Vec2 lastVelocity_;
    float sinceDecision_ = 1e9f;
    Controls held_;       // what the last decision asked for
    float thrustFor_ = 0; // seconds of that decision the engine fires
    float turnFor_ = 0;   // seconds of it the nose turns
    float turnRate_ = 90; // degrees a second a held turn key gives (learnt)
    float lastAngle_ = 0;
    bool turning_ = false;
    float aimError_ = 0;
    float speedError_ = 0;
    bool liftingOff_ = false;
    eng::Vec2 liftOffFrom_;
    std::vector<SeenBody> hazards_; // this frame's hazards with velocities
    std::vector<SeenBody> lastHazards_;
};

} // namespace pilot
