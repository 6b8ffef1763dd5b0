#include "autopilot/Autopilot.h"

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"

namespace pilot {
namespace {

// Seconds a person takes to read a game-over screen before tapping on.
constexpr double kReadScreen = 0.8;
// Seconds after the end of the last run before the program ends, so the
// game-over save has happened.
constexpr double kLinger = 1.5;
constexpr const char* kTutorialClose = "Tutorial Close Button";

} // namespace

Autopilot::Autopilot(const PilotSkill& skill, std::uint32_t seed, int runLimit)
    : skill_(skill), brain_(skill, seed), hands_(skill.reactionDelay), runLimit_(runLimit) {}

void Autopilot::beforeFrame(eng::Engine& engine, double dt) {
    now_ += dt;
    hands_.finishTap(engine.input());
    PilotView view = lookAt(engine.scene());
    log_.observe(view, now_);
    if (!view.inRun) {
        // The menu: press play, as a person would.
        if (now_ >= nextTapAt_ && !hands_.tapping() && hands_.tap(engine.scene(), "Play Button", engine.input()))
            nextTapAt_ = now_ + kReadScreen;
        return;
    }
    if (view.runOver) {
        if (overSince_ < 0) {
            overSince_ = now_;
            nextTapAt_ = now_ + kReadScreen;
            hands_.letGo(engine.input());
        }
        afterCrash(engine);
        return;
    }
    overSince_ = -1;
    if (closeTutorial(engine)) return;
    fly(engine, view, dt);
}

bool Autopilot::closeTutorial(eng::Engine& engine) {
    // A first launch opens the tutorial over the run; a person reads it and
    // closes it before flying.
    if (!screenCentreOf(engine.scene(), kTutorialClose)) {
        tutorialSince_ = -1;
        return false;
    }
    if (tutorialSince_ < 0) {
        tutorialSince_ = now_;
        hands_.letGo(engine.input());
    }
    // Another tap only after the window has had time to go.
    if (now_ - tutorialSince_ >= kReadScreen && !hands_.tapping() &&
        hands_.tap(engine.scene(), kTutorialClose, engine.input()))
        tutorialSince_ = now_;
    return true;
}

void Autopilot::fly(eng::Engine& engine, const PilotView& view, double dt) {
    Controls c = brain_.decide(view, static_cast<float>(dt), hands_.acting().thrust);
    hands_.decide(now_, c);
    hands_.act(now_, engine.input());
}

void Autopilot::afterCrash(eng::Engine& engine) {
    if (runLimit_ > 0 && log_.runsEnded() >= runLimit_) {
        if (now_ - overSince_ >= kLinger) engine.requestQuit();
        return;
    }
    if (now_ < nextTapAt_ || hands_.tapping()) return;
    eng::Scene& scene = engine.scene();
    eng::Input& input = engine.input();
    // The screens in the order they come: the tap layer, then the continue
    // offer (declined), then the final panel.
    bool tapped = hands_.tap(scene, "Tap To Continue", input) || hands_.tap(scene, "Continue Reset Button", input) ||
                  (skill_.playsAgain && hands_.tap(scene, "Restart Button", input));
    if (tapped) nextTapAt_ = now_ + kReadScreen;
}

nlohmann::json Autopilot::report() const {
    nlohmann::json r = log_.toJson();
    r["skill"] = skill_.name;
    r["learntGravity"] = brain_.gravity();
    r["learntThrust"] = brain_.thrustAcceleration();
    return r;
}

} // namespace pilot
