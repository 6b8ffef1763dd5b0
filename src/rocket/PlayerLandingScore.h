#pragma once
// Grades each completed landing from 0 to 100 per cent: the quicker the
// rocket settles once it is over a platform, and the less it turns while
// doing so, the higher the grade. The landing zones say when the rocket is
// inside; the platform asks for the grade when the landing completes.
//
// Turning is measured on sin(angle / 2), the z part of the rocket's
// orientation as a unit quaternion, so the two rotation thresholds are in
// those units (a full turn adds 2).
#include <cstdint>

#include "platform/core/Component.h"

namespace eng {
class Text;
}

namespace game {

class Player;

// The words a grade reads as, lowest first.
enum class GradeBand { Rough, Okay, Good, Great, Perfect };

class PlayerLandingScore : public eng::Component {
public:
    // Editor-set.
    eng::Ref<eng::Text> text;     // shows the grade as "NN%"
    float landing_time_worst = 0; // seconds: at and above, the time part is 0
    float landing_time_best = 0;  // seconds: below, the time part is 100
    float rotation_worst = 0;
    float rotation_best = 0;

    // Run-time state.
    eng::Ref<Player> player;
    bool inside = false;
    float time_delta = 0;
    float rotation_lastFrame = 0;
    float rotation_accum = 0;
    std::int32_t landing_score = 0;
    std::int32_t gradesGiven = 0; // completed landings graded, so an equal grade still shows

    void SetInside(bool value);
    void CalculateScore();
    void ResetData();

    // The grade for the measured time and turning with these thresholds.
    static std::int32_t Grade(float time, float turning, float timeBest, float timeWorst, float turnBest,
                              float turnWorst);
    // Perfect from 90, Great from 75, Good from 60, Okay from 45, else Rough.
    static GradeBand Band(std::int32_t grade);
    static const char* GradeWord(std::int32_t grade);
    // sin(angle / 2) for an angle in degrees.
    static float OrientationMeasure(float degrees);

    void start() override;
    void update(float dt) override;
    void writeReport(nlohmann::json& game) const override;

private:
    float currentMeasure() const;
};

} // namespace game
