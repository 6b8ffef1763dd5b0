#pragma once
// The pilot's log book: every platform it tried (tier, distance, landed or
// not, grade, seconds, fuel used) and the cause of every death, per run.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "autopilot/PilotView.h"

namespace pilot {

struct PlatformAttempt {
    int run = 0;
    int tier = 1;
    float distance = 0; // from where the hop started to the platform
    bool landed = false;
    int grade = 0;
    float seconds = 0;
    float fuelUsed = 0; // in tanks
    std::string cause;  // why it failed; empty when landed
};

struct Death {
    int run = 0;
    int score = 0;
    std::string cause;
};

class PilotLog {
public:
    // Watches one moment of the game at time `now` (seconds).
    void observe(const PilotView& view, double now);

    int runsStarted() const { return run_; }
    int runsEnded() const { return static_cast<int>(deaths_.size()); }
    const std::vector<PlatformAttempt>& attempts() const { return attempts_; }
    const std::vector<Death>& deaths() const { return deaths_; }
    nlohmann::json toJson() const;

    // The reason a player would give for the crash that followed `last`,
    // the last moment the rocket was seen flying.
    static std::string causeOfCrash(const PilotView& last);
    // The short name of the cause the game-over screen gives; empty for a
    // line it does not know.
    static std::string causeOfLine(const std::string& line);

private:
    void open(const PilotView& view, double now);
    void close(bool landed, const PilotView& view, double now, const std::string& cause);

    std::vector<PlatformAttempt> attempts_;
    std::vector<Death> deaths_;
    bool attemptOpen_ = false;
    eng::Vec2 attemptTarget_;
    double attemptStart_ = 0;
    float fuelSpent_ = 0; // tanks used since the attempt began
    float lastTanks_ = 0;
    int run_ = 0;
    int lastScore_ = 0;
    bool wasOver_ = true;   // a new run starts the book
    bool causeRead_ = true; // the screen's line on the last death has been read
    PilotView lastAlive_;
};

// Tanks of fuel left, the spare cans included.
float tanksLeft(const PilotView& view);

} // namespace pilot
