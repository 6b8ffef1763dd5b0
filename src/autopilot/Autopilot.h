#pragma once
// Plays Skyhop like a person: each frame it looks at the game, decides with
// its skill's limits, and acts through the engine's input only (keys to
// fly, taps on the tutorial's close button and on the game-over screens,
// "Play again" when the skill plays on).
// It never moves a body or calls a game operation.
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "autopilot/FlightBrain.h"
#include "autopilot/PilotHands.h"
#include "autopilot/PilotLog.h"
#include "autopilot/PilotSkill.h"

namespace eng {
class Engine;
}

namespace pilot {

class Autopilot {
public:
    // `runLimit` > 0 ends the program once that many runs are over.
    Autopilot(const PilotSkill& skill, std::uint32_t seed, int runLimit);

    // Call before each engine frame with the frame's length in seconds.
    void beforeFrame(eng::Engine& engine, double dt);

    const PilotLog& log() const { return log_; }
    nlohmann::json report() const;

private:
    void fly(eng::Engine& engine, const PilotView& view, double dt);
    void afterCrash(eng::Engine& engine);
    // True while the first-launch tutorial is up (it reads it, then taps its close button).
    bool closeTutorial(eng::Engine& engine);

    PilotSkill skill_;
    FlightBrain brain_;
    PilotHands hands_;
    PilotLog log_;
    int runLimit_;
    double now_ = 0;
    double overSince_ = -1;
    double nextTapAt_ = 0;
    double tutorialSince_ = -1;
};

} // namespace pilot
