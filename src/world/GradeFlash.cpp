/*
 * Polls the grader's running count of landings and restarts a pop, hold and fade whenever it
 * changes. The timer age_ drives both scale and opacity, and a negative value means there is
 * nothing to animate.
 */
#include "world/GradeFlash.h"

#include <algorithm>

#include "flow/GameManager.h"
#include "platform/core/Scene.h"
#include "platform/ui/Text.h"
#include "rocket/PlayerLandingScore.h"

namespace game {

void GradeFlash::start() {
    if (!label) label = gameObject().getComponent<eng::Text>();
    if (!grader) grader = scene().findObjectOfType<PlayerLandingScore>();
    // Grades given before this point are not flashed.
    if (grader) seen_ = grader->gradesGiven;
    run_ = scene().findObjectOfType<GameManager>();
    setOpacity(0);
}

void GradeFlash::show(std::int32_t grade) {
    age_ = 0;
    const GradeBand band = PlayerLandingScore::Band(grade);
    const eng::Color c = band >= GradeBand::Great ? good : band >= GradeBand::Okay ? fair : poor;
    if (label) label->color = c;
    if (word) {
        word->text = PlayerLandingScore::GradeWord(grade);
        word->color = c;
    }
}

void GradeFlash::setOpacity(float opacity) {
    if (label) label->opacity = opacity;
    if (word) word->opacity = opacity;
}

void GradeFlash::update(float dt) {
    if (!grader) grader = scene().findObjectOfType<PlayerLandingScore>();
    if (grader && grader->gradesGiven != seen_) {
        seen_ = grader->gradesGiven;
        show(grader->landing_score);
    }
    if (age_ < 0) return;
    // The new grade is already marked as seen above, so it won't pop up later.
    if (run_ && run_->isGameOver) {
        setOpacity(0);
        age_ = -1;
        return;
    }
    age_ += dt;
    // A quick overshoot, back to size within a fifth of a second.
    float t = std::min(age_ / 0.2f, 1.f);
    // With popScale 1.35, age 0.1 gives t 0.5 and a scale of 1.2625.
    float s = eng::lerp(popScale, 1.f, t * t);
    transform().setLocalScale({s, s, 1});
    // Negative while holding, which the clamp turns into full opacity. With 1.6 and 0.6, age 1.9
    // gives half opacity and 2.2 ends it.
    float fade = (age_ - holdSeconds) / fadeSeconds;
    setOpacity(std::clamp(1.f - fade, 0.f, 1.f));
    if (fade >= 1) age_ = -1;
}

} // namespace game
