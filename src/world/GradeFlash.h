#pragma once
// Makes each landing grade readable at a glance: whenever a landing is
// graded (equal to the last grade or not) the number pops in with the
// grade's word above it ("Perfect", "Good", "Rough"...), both coloured by
// the grade's band, then they hold and fade out.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace eng {
class Text;
}

namespace game {

class GameManager;
class PlayerLandingScore;

class GradeFlash : public eng::Component {
public:
    // Editor-set.
    eng::Ref<eng::Text> label;           // the grade as "NN%"
    eng::Ref<eng::Text> word;            // the grade's word, or none
    eng::Ref<PlayerLandingScore> grader; // none: the scene's one
    float holdSeconds = 1.6f;
    float fadeSeconds = 0.6f;
    float popScale = 1.35f;
    eng::Color good, fair, poor;

    void start() override;
    void update(float dt) override;

private:
    void show(std::int32_t grade);
    void setOpacity(float opacity);

    eng::Ref<GameManager> run_; // the grade goes when the run ends: the game-over title takes its place
    std::int32_t seen_ = 0;     // landings graded so far
    float age_ = -1;            // seconds since the last grade; below 0: hidden
};

} // namespace game
