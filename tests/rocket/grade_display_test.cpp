// The landing grade on the HUD of the real "Game" scene: a word for its band
// over the number, shown for every completed landing, equal grades included.
#include "support/GameFixture.h"

#include "platform/ui/Text.h"
#include "rocket/PlayerLandingScore.h"

namespace {

using testing_support::GameFixture;

class GradeDisplay : public GameFixture {
protected:
    game::PlayerLandingScore& grader() { return *rocketObject->getComponent<game::PlayerLandingScore>(); }
    eng::Text& number() { return *scene().find("Landing Score")->getComponent<eng::Text>(); }
    eng::Text& word() { return *scene().find("Landing Grade Word")->getComponent<eng::Text>(); }

    // What a platform does when a landing completes, with thresholds that
    // give the asked grade exactly.
    void completeLandingWithGrade(int grade) {
        game::PlayerLandingScore& g = grader();
        g.landing_time_best = 1;
        g.landing_time_worst = 101;
        g.rotation_best = 0.25f;
        g.rotation_worst = 0.75f;
        if (grade >= 50) {
            g.time_delta = 201 - 2.f * static_cast<float>(grade); // time part 2g - 100, no turning
            g.rotation_accum = 0;
        } else {
            g.time_delta = 200; // time part 0, turning part 2g
            g.rotation_accum = 0.25f + (100 - 2.f * static_cast<float>(grade)) / 200.f;
        }
        g.SetInside(false);
        g.CalculateScore();
        g.ResetData();
        ASSERT_EQ(g.landing_score, grade);
    }
};

TEST_F(GradeDisplay, EveryGradeReadsAsTheWordOfItsBandAndItsNumber) {
    loadGame();
    struct Case {
        int grade;
        const char* word;
    };
    const Case cases[] = {{100, "Perfect"}, {90, "Perfect"}, {89, "Great"}, {75, "Great"}, {74, "Good"},
                          {60, "Good"},     {59, "Okay"},    {45, "Okay"},  {44, "Rough"}, {0, "Rough"}};
    for (const Case& c : cases) {
        completeLandingWithGrade(c.grade);
        frames(1);
        EXPECT_EQ(word().text, c.word) << c.grade;
        EXPECT_EQ(number().text, std::to_string(c.grade) + "%");
        EXPECT_GT(number().opacity, 0.9f) << c.grade;
        EXPECT_GT(word().opacity, 0.9f) << c.grade;
        EXPECT_EQ(word().color, number().color) << "one colour per band";
    }
}

TEST_F(GradeDisplay, ALandingGradedLikeThePreviousOneIsShownAgain) {
    loadGame();
    for (int landing = 0; landing < 3; ++landing) {
        completeLandingWithGrade(74);
        frames(1);
        EXPECT_GT(number().opacity, 0.9f) << "landing " << landing;
        seconds(3);
        EXPECT_EQ(number().opacity, 0.f) << "faded out before the next landing";
    }
}

} // namespace
