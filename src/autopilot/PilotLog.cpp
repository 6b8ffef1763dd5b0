/*
 * Builds a record of platform attempts and deaths from successive views of the game. Observe
 * drives it all: it compares each view with what it remembered from the one before to spot a new
 * run, a death, a landing or a new target, and opens or closes attempts to match. Calls must
 * therefore come in time order, and often enough that a run's start is seen while the score is
 * still 0. A death first gets a cause worked out from the last living view, which the screen's own
 * line may replace later.
 */
#include "autopilot/PilotLog.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace pilot {

// Two cans and a half-full tank give 2.5; a capacity of 0 counts the cans alone and avoids
// dividing by zero.
float tanksLeft(const PilotView& v) { return v.cans + (v.maxFuel > 0 ? v.fuel / v.maxFuel : 0); }

void PilotLog::observe(const PilotView& view, double now) {
    if (!view.inRun) return;
    if (wasOver_ && !view.runOver && view.score == 0) {
        ++run_;
        lastScore_ = 0;
        attemptOpen_ = false;
    }
    // Runs once per death, because wasOver_ is set further down. The last living view is used
    // since the rocket may already be gone from this one.
    if (view.runOver && !wasOver_) {
        std::string cause = causeOfCrash(lastAlive_);
        if (attemptOpen_) close(false, lastAlive_, now, cause);
        deaths_.push_back({run_, view.score, cause});
        causeRead_ = false;
    }
    // The screen says why soon after; its word beats the pilot's own guess.
    if (view.runOver && !causeRead_ && !view.causeLine.empty()) {
        causeRead_ = true;
        std::string said = causeOfLine(view.causeLine);
        if (!said.empty()) {
            // Only a failed attempt of this run takes the screen's cause; after a death with no
            // attempt open, the last entry may be a landing, which keeps its empty cause.
            if (!attempts_.empty() && !attempts_.back().landed && attempts_.back().run == run_)
                attempts_.back().cause = said;
            deaths_.back().cause = said;
        }
    }
    wasOver_ = view.runOver;
    if (view.runOver || !view.rocketAlive) return;

    // Fuel used is what the tanks lost on the way; a refill on landing does not count.
    float tanks = tanksLeft(view);
    // Only drops are added up: 2.5 to 2.4 adds 0.1, while a refill from 2.4 to 3.0 adds nothing.
    if (attemptOpen_ && tanks < lastTanks_) fuelSpent_ += lastTanks_ - tanks;
    lastTanks_ = tanks;
    // The landing is closed before the target is checked below, so the next platform opens a fresh
    // attempt in the same call.
    if (view.score > lastScore_ && attemptOpen_) close(true, view, now, "");
    lastScore_ = view.score;
    if (view.hasTarget && (!attemptOpen_ || (view.target - attemptTarget_).length() > 0.5f)) open(view, now);
    lastAlive_ = view;
}

void PilotLog::open(const PilotView& view, double now) {
    attemptOpen_ = true;
    attemptTarget_ = view.target;
    attemptStart_ = now;
    fuelSpent_ = 0;
    lastTanks_ = tanksLeft(view);
    PlatformAttempt a;
    a.run = run_;
    a.tier = view.tier;
    a.distance = (view.target - view.position).length();
    attempts_.push_back(a);
}

void PilotLog::close(bool landed, const PilotView& view, double now, const std::string& cause) {
    attemptOpen_ = false;
    PlatformAttempt& a = attempts_.back();
    a.landed = landed;
    a.grade = landed ? view.lastGrade : 0;
    a.seconds = static_cast<float>(now - attemptStart_);
    a.fuelUsed = fuelSpent_;
    a.cause = cause;
}

std::string PilotLog::causeOfCrash(const PilotView& last) {
    if (last.tankEmpty) return "out of fuel";
    float nearest = 1e9f;
    std::string cause;
    for (const SeenBody& h : last.hazards) {
        // The gap runs from the rocket's centre to the hazard's edge: 2.0 away with radius 0.8
        // leaves 1.2, under the 1.5 limit, so that hazard is blamed.
        float gap = (h.position - last.position).length() - h.radius;
        if (gap < nearest) {
            nearest = gap;
            cause = h.kind == SeenBody::Kind::Moon ? "moon" : "asteroid";
        }
    }
    if (nearest < 1.5f) return cause;
    bool nearPlatform = (last.hasTarget && (last.position - last.target).length() < 2.5f) ||
                        (last.hasHome && (last.position - last.home).length() < 2.5f);
    if (nearPlatform && last.velocity.length() >= last.safeSpeed) return "touchdown too fast";
    return "hull hit";
}

std::string PilotLog::causeOfLine(const std::string& line) {
    auto says = [&line](const char* word) { return line.find(word) != std::string::npos; };
    // Must come before the plain "too fast" test, or a line naming both speed and fuel would be
    // filed as a fast touchdown.
    if (says("too fast") && says("fuel")) return "out of fuel";
    if (says("too fast")) return "touchdown too fast";
    if (says("asteroid")) return "asteroid";
    if (says("moon")) return "moon";
    if (says("fuel")) return "out of fuel";
    if (says("hull")) return "hull hit";
    return "";
}

// An attempt still open is written too, as not landed and with zero seconds and fuel, since those
// are filled in on closing.
nlohmann::json PilotLog::toJson() const {
    nlohmann::json platforms = nlohmann::json::array();
    for (const PlatformAttempt& a : attempts_)
        platforms.push_back({{"run", a.run},
                             {"tier", a.tier},
                             {"distance", a.distance},
                             {"landed", a.landed},
                             {"grade", a.grade},
                             {"seconds", a.seconds},
                             {"fuelUsed", a.fuelUsed},
                             {"cause", a.cause}});
    nlohmann::json deaths = nlohmann::json::array();
    for (const Death& d : deaths_)
        deaths.push_back({{"run", d.run}, {"score", d.score}, {"cause", d.cause}});
    int landed = 0;
    for (const PlatformAttempt& a : attempts_)
        landed += a.landed;
    return {{"runs", run_}, {"landed", landed}, {"platforms", platforms}, {"deaths", deaths}};
}

} // namespace pilot
