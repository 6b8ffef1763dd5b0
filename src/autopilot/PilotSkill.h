#pragma once
// How well the autopilot flies. Each level is a handful of human limits:
// how late it reacts, how often it rethinks, how precisely it aims and
// judges speed, how much margin it keeps, and how far ahead it watches for
// hazards.
#include <optional>
#include <string>
#include <string_view>

namespace pilot {

struct PilotSkill {
    std::string name;
    // Seconds between seeing something and the finger acting on it.
    float reactionDelay = 0.1f;
    // Seconds between two decisions; the controls are held in between.
    float decisionInterval = 1.0f / 60.0f;
    // Standard deviation, in degrees, of the error in the angle aimed at.
    float aimNoise = 0;
    // The nose is left alone while it is within this many degrees of the aim.
    float turnDeadband = 3;
    // Strength of the reaction to a speed error (1 is calm, above it
    // overcorrects).
    float correctionGain = 1;
    // Relative error in judging the rocket's speed (0.2: up to 20% off).
    float speedMisjudgement = 0;
    // Speed it cruises at between platforms, m/s, and the most it tilts the
    // nose off the vertical to get there, degrees.
    float cruiseSpeed = 3.5f;
    float maxTilt = 40;
    // Share of the safe landing speed aimed for at touchdown.
    float touchdownShare = 0.5f;
    // Seconds ahead the pilot looks for asteroids and moons (0: never).
    float hazardForesight = 0;
    // Whether the pilot presses "Play again" after the final panel.
    bool playsAgain = true;
};

// "novice", "good" or "expert"; nothing for any other name.
std::optional<PilotSkill> skillNamed(std::string_view name);

// The names skillNamed knows, for messages.
const char* skillNames();

} // namespace pilot
