#pragma once
// The pilot's fingers: carry out each decision after the skill's reaction
// delay, as key presses and releases (Space fires, A and D turn), and tap
// on-screen buttons like a finger does. Everything goes through the engine's
// input, the same path a player's events take.
#include <deque>
#include <optional>
#include <string>

#include "autopilot/FlightBrain.h"
#include "platform/math/Math.h"

namespace eng {
class Input;
class Scene;
} // namespace eng

namespace pilot {

class PilotHands {
public:
    explicit PilotHands(float reactionDelay) : delay_(reactionDelay) {}

    // Queues a decision taken at `now`; repeated decisions are ignored.
    void decide(double now, Controls controls);
    // Applies what is due by `now`.
    void act(double now, eng::Input& input);
    // Lets go of every key at once (the run is over).
    void letGo(eng::Input& input);
    // What the fingers are doing now.
    const Controls& acting() const { return acting_; }

    // Taps the centre of the active interface object `name`: a touch down
    // now and up a few frames later. False when there is no such object or
    // a tap is still in progress.
    bool tap(eng::Scene& scene, const std::string& name, eng::Input& input);
    // Ends a tap in progress; call once a frame.
    void finishTap(eng::Input& input);
    bool tapping() const { return tapFrames_ > 0; }

private:
    void press(eng::Input& input, const Controls& controls);

    float delay_;
    std::deque<std::pair<double, Controls>> queue_;
    Controls lastDecided_;
    Controls acting_;
    int tapFrames_ = 0;
    eng::Vec2 tapAt_;
};

// Where the centre of the active interface object `name` is on screen, in
// pixels; nothing when it is not shown.
std::optional<eng::Vec2> screenCentreOf(eng::Scene& scene, const std::string& name);

} // namespace pilot
