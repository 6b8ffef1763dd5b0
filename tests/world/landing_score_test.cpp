// The landing grade: time and turning parts, their mean rounded half to
// even, the label and log line, and what is measured while inside a zone.
#include <gtest/gtest.h>

#include "../persistence/ScratchDirectory.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "rocket/PlayerLandingScore.h"
#include "support/Frames.h"

namespace {

struct Grader : ::testing::Test {
    eng::Engine engine;
    eng::GameObject& rocket = engine.scene().createObject("Rocket");
    game::PlayerLandingScore& grade = rocket.addComponent<game::PlayerLandingScore>();
    eng::Text& label = engine.scene().createObject("Grade").addComponent<eng::Text>();

    Grader() {
        // A 100-second time band and a 0.5-wide turning band keep the parts exact.
        grade.landing_time_best = 1;
        grade.landing_time_worst = 101;
        grade.rotation_best = 0.25f;
        grade.rotation_worst = 0.75f;
        grade.text = &label;
    }
    void frames(int n) { test_frames::run(engine, n); }
};

} // namespace

TEST_F(Grader, TheGradeIsTheMeanOfTheTimeAndTurningPartsRoundedHalfToEven) {
    struct Case {
        float time, turning;
        int grade;
    };
    const Case cases[] = {
        {101, 0, 50},       // exactly the worst time: the time part is 0
        {150, 0, 50},       // beyond it, the same
        {1, 0, 100},        // exactly the best time: 100
        {51, 0, 75},        // halfway, no turning
        {0.5f, 0.375f, 88}, // 100 and 75: 87.5 goes up to the even 88
        {28, 0, 86},        // 73 and 100: 86.5 goes down to the even 86
        {0, 0.75f, 50},     // the worst turning
        {200, 2, 0},
    };
    eng::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE("time " + std::to_string(c.time) + " turning " + std::to_string(c.turning));
        grade.time_delta = c.time;
        grade.rotation_accum = c.turning;
        log.clear();
        grade.CalculateScore();
        EXPECT_EQ(grade.landing_score, c.grade);
        EXPECT_EQ(label.text, std::to_string(c.grade) + "%");
        EXPECT_TRUE(log.contains("Landing score: " + std::to_string(c.grade)));
    }
}

TEST_F(Grader, ApproachesWithoutALandingAddToTheNextGradedLanding) {
    frames(1);
    for (int approach = 0; approach < 2; ++approach) {
        grade.SetInside(true);
        frames(120);
        grade.SetInside(false);
        frames(60); // outside: not counted
    }
    grade.SetInside(true);
    frames(60);
    EXPECT_NEAR(grade.time_delta, 5.f, 1.f / 60.f + 1e-4f);
    grade.SetInside(false);
    grade.CalculateScore();
    grade.ResetData();
    EXPECT_EQ(grade.time_delta, 0);
    EXPECT_EQ(grade.rotation_accum, 0);
}

TEST_F(Grader, AFullTurnInsideAZoneAddsTwoAndTurningOutsideAddsNothing) {
    frames(1);
    rocket.transform().setRotation(40);
    grade.SetInside(true); // measured from where the rocket points on entering
    for (int i = 1; i <= 120; ++i) {
        rocket.transform().setRotation(40 + 3.f * static_cast<float>(i));
        frames(1);
    }
    EXPECT_NEAR(grade.rotation_accum, 2.f, 1e-3f);
    grade.SetInside(false);
    for (int i = 1; i <= 60; ++i) {
        rocket.transform().setRotation(40 - 2.f * static_cast<float>(i));
        frames(1);
    }
    EXPECT_NEAR(grade.rotation_accum, 2.f, 1e-3f);
}
