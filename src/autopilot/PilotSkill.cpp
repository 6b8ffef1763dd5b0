/*
 * Maps a level name to a complete set of flying limits. Names must match exactly, case included,
 * and a field that a level does not set keeps the struct's default, as playsAgain does in all
 * three.
 */
#include "autopilot/PilotSkill.h"

namespace pilot {

std::optional<PilotSkill> skillNamed(std::string_view name) {
    if (name == "novice") {
        // A first-time player: slow to react, coarse thumb, misreads speed,
        // overcorrects, and does not see asteroids coming.
        PilotSkill s;
        s.name = "novice";
        // The delay is longer than the decision interval, so a new decision can be made while an
        // older one still waits: one from 0 s is due at 0.35 s, the next is made at 0.2 s.
        s.reactionDelay = 0.35f;
        s.decisionInterval = 0.2f;
        s.aimNoise = 10;
        s.turnDeadband = 8;
        s.correctionGain = 1.3f;
        s.cruiseSpeed = 2.2f;
        s.maxTilt = 30;
        s.speedMisjudgement = 0.25f;
        s.touchdownShare = 0.55f;
        s.hazardForesight = 0;
        return s;
    }
    if (name == "good") {
        PilotSkill s;
        s.name = "good";
        s.reactionDelay = 0.18f;
        s.decisionInterval = 0.1f;
        s.aimNoise = 4;
        s.turnDeadband = 4;
        s.correctionGain = 1.1f;
        s.cruiseSpeed = 3.2f;
        s.maxTilt = 40;
        s.speedMisjudgement = 0.08f;
        s.touchdownShare = 0.5f;
        s.hazardForesight = 2.0f;
        return s;
    }
    if (name == "expert") {
        PilotSkill s;
        s.name = "expert";
        s.reactionDelay = 0.08f;
        s.decisionInterval = 1.0f / 60.0f;
        s.aimNoise = 1;
        s.turnDeadband = 2;
        s.correctionGain = 1;
        s.cruiseSpeed = 4.0f;
        s.maxTilt = 45;
        s.speedMisjudgement = 0.02f;
        // With a safe speed of 2 this aims at 0.9, where the novice's share gives 1.1.
        s.touchdownShare = 0.45f;
        s.hazardForesight = 3.0f;
        return s;
    }
    return std::nullopt;
}

// Written out by hand, so a level added above must be added here as well.
const char* skillNames() { return "novice, good or expert"; }

} // namespace pilot
