/*
 * Sums the time and turning while the rocket is marked as inside, then turns both into a
 * percentage grade. SetInside takes the starting orientation, update adds to the sums, and
 * CalculateScore grades them without clearing, so ResetData has to run between landings or the
 * next grade includes the previous one's sums.
 */
#include "rocket/PlayerLandingScore.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Text.h"
#include "rocket/Player.h"

namespace game {
namespace {

// 100 below `best`, 0 above `worst`, a straight line between.
float part(float value, float best, float worst) {
    if (value > worst) return 0;
    if (value < best) return 100;
    // With best 2 and worst 10, a value of 4 gives 100 - 2 / 8 * 100 = 75.
    return 100 - (value - best) / (worst - best) * 100;
}

} // namespace

float PlayerLandingScore::OrientationMeasure(float degrees) { return std::sin(degrees * eng::kDegToRad * 0.5f); }

std::int32_t PlayerLandingScore::Grade(float time, float turning, float timeBest, float timeWorst, float turnBest,
                                       float turnWorst) {
    // Both parts weigh the same: a perfect time with the worst turning gives 50, which reads as
    // Okay.
    float s = (part(time, timeBest, timeWorst) + part(turning, turnBest, turnWorst)) * 0.5f;
    // Halves go to the even neighbour (87.5 -> 88, 86.5 -> 86).
    return static_cast<std::int32_t>(std::nearbyint(s));
}

GradeBand PlayerLandingScore::Band(std::int32_t grade) {
    if (grade >= 90) return GradeBand::Perfect;
    if (grade >= 75) return GradeBand::Great;
    if (grade >= 60) return GradeBand::Good;
    if (grade >= 45) return GradeBand::Okay;
    return GradeBand::Rough;
}

const char* PlayerLandingScore::GradeWord(std::int32_t grade) {
    static const char* const words[] = {"Rough", "Okay", "Good", "Great", "Perfect"};
    // The band's value is the index, so the words must keep the order of GradeBand.
    return words[static_cast<int>(Band(grade))];
}

void PlayerLandingScore::start() {
    if (eng::GameObject* tagged = scene().findWithTag("Player")) player = tagged->getComponent<Player>();
}

float PlayerLandingScore::currentMeasure() const { return OrientationMeasure(transform().rotation()); }

void PlayerLandingScore::SetInside(bool value) {
    inside = value;
    // Starts from the present angle, so turning done while outside is not counted by the next
    // update. The sums stay, so coming back in adds to them.
    if (value) rotation_lastFrame = currentMeasure();
}

void PlayerLandingScore::update(float dt) {
    if (!inside) return;
    time_delta += dt;
    float m = currentMeasure();
    // The absolute change counts swings both ways: from 0 to 60 degrees and back adds 0.5 + 0.5 =
    // 1, not 0.
    rotation_accum += std::abs(m - rotation_lastFrame);
    rotation_lastFrame = m;
}

void PlayerLandingScore::CalculateScore() {
    landing_score =
        Grade(time_delta, rotation_accum, landing_time_best, landing_time_worst, rotation_best, rotation_worst);
    gradesGiven += 1;
    std::string grade = std::to_string(landing_score);
    if (text) text->text = grade + "%";
    eng::Log::info("Landing score: " + grade);
}

void PlayerLandingScore::ResetData() {
    time_delta = 0;
    rotation_accum = 0;
}

void PlayerLandingScore::writeReport(nlohmann::json& game) const {
    game["landingScore"] = landing_score;
    game["landingTimeInZone"] = time_delta;
}

} // namespace game
