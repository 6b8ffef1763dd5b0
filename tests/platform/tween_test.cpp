// Tweens on a real engine: easing curves, timing against the frame clock,
// pause behaviour, replacement, cancellation and the end of the target.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/tween/AnimatedValue.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenColorTarget.h"
#include "support/Frames.h"

using namespace eng;

namespace {

// Attached as a component and also a TweenColorTarget, through which Tween::color reads the
// starting colour and writes each step.
struct Tint : Component, TweenColorTarget {
    Color color{1, 1, 1, 1};
    Color tweenColor() const override { return color; }
    void setTweenColor(Color c) override { color = c; }
};

// Gives the alpha tween a renderer whose `opacity` it can change. The tests only read that number,
// so nothing is drawn.
struct Label : Renderer {
    void draw(RenderContext&) override {}
};

class TweenTest : public ::testing::Test {
protected:
    Engine engine;
    // Sixty frames make one second in these tests, so frames(30) is halfway through a tween of 1
    // s.
    void frames(int n) { test_frames::run(engine, n); }
    GameObject& object(const char* name = "Target") { return engine.scene().createObject(name); }
};

TEST(EaseTest, CurvesStartAtZeroEndAtOneAndPassKnownMidpoints) {
    struct Case {
        Ease ease;
        // Expected value at progress 0.5. QuadIn gives 0.5^2 = 0.25, CubicOut 1 - 0.5^3 = 0.875,
        // ExpoIn 2^(10 * (0.5 - 1)) = 0.03125. BackOut and the elastic curves leave the range 0 to
        // 1 on the way, so results must not be clamped, only progress.
        float half;
    } cases[] = {
        {Ease::Linear, 0.5f},          {Ease::QuadIn, 0.25f},         {Ease::QuadOut, 0.75f},
        {Ease::QuadInOut, 0.5f},       {Ease::CubicOut, 0.875f},      {Ease::SineInOut, 0.5f},
        {Ease::ExpoIn, 0.03125f},      {Ease::ExpoOut, 0.96875f},     {Ease::BackOut, 1.0876975f},
        {Ease::ElasticIn, -0.015625f}, {Ease::ElasticOut, 1.015625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        // The plain exponential formula would give 2^-10, about 0.001, at progress 0; the ends
        // have to be exact.
        EXPECT_FLOAT_EQ(evaluate(c.ease, 0), 0);
        EXPECT_FLOAT_EQ(evaluate(c.ease, 1), 1);
        EXPECT_NEAR(evaluate(c.ease, 0.5f), c.half, 1e-5f);
        EXPECT_FLOAT_EQ(evaluate(c.ease, -3), 0) << "progress is clamped";
        EXPECT_FLOAT_EQ(evaluate(c.ease, 7), 1);
    }
}

TEST_F(TweenTest, ScaleTweenLandsExactlyOnItsEndAtTheDuration) {
    GameObject& icon = object();
    // Growing from 0 to 1 makes the scale equal to the curve's own value, so it can be compared
    // with evaluate() directly.
    icon.transform().setLocalScale({0, 0, 0});
    int completions = 0;
    Tween::scale(icon, {1, 1, 1}, 1.f).ease(Ease::ElasticIn).onComplete([&] { ++completions; });
    frames(30);
    EXPECT_NEAR(icon.transform().localScale().x, evaluate(Ease::ElasticIn, 0.5f), 1e-4f);
    // Frame 59 of 60: one short of the end, so the tween must not have landed or completed yet.
    frames(29);
    EXPECT_NE(icon.transform().localScale(), Vec3(1, 1, 1));
    EXPECT_EQ(completions, 0);
    frames(1);
    // Compared without a tolerance: the last step must set the end value itself, not a sum with
    // rounding left in it.
    EXPECT_EQ(icon.transform().localScale(), Vec3(1, 1, 1));
    EXPECT_EQ(completions, 1);
    frames(10);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Tween::isTweening(icon));
}

TEST_F(TweenTest, PausedGameTimeFreezesGameTweensButNotRealTimeOnes) {
    GameObject& text = object("Floating text");
    Label& label = text.addComponent<Label>();
    Tween::move(text, {0, 10, 0}, 1.f);
    Tween::alpha(text, 0, 1.f).useRealTime();
    // Set after both tweens have started, so it must affect tweens already running.
    Time::setTimeScale(0);
    frames(30);
    EXPECT_EQ(text.transform().position(), Vec3(0, 0, 0));
    EXPECT_NEAR(label.opacity, 0.5f, 1e-4f);
    Time::setTimeScale(1);
    frames(30);
    // Of 60 frames only the last 30 moved game time, so the move is at 5 of 10, while the
    // real-time fade has had its full second.
    EXPECT_NEAR(text.transform().position().y, 5.f, 1e-3f);
    EXPECT_FLOAT_EQ(label.opacity, 0);
}

TEST_F(TweenTest, TweenEndsSilentlyWithItsTarget) {
    GameObject& button = object("Button");
    GameObject& panel = object("Panel");
    Tint& tint = panel.addComponent<Tint>();
    bool moved = false, tinted = false;
    Tween::move(button, {5, 0, 0}, 1.f).onComplete([&] { moved = true; });
    TweenHandle fade = Tween::color(panel, {1, 0, 0, 1}, 1.f).onComplete([&] { tinted = true; });
    frames(10);
    engine.scene().destroy(button);
    // The object outlives its Tint, so the colour tween has to notice the loss of the component it
    // writes to, not just of the object.
    engine.scene().destroy(tint); // the widget goes, its object stays
    frames(100);
    EXPECT_FALSE(moved);
    EXPECT_FALSE(tinted);
    EXPECT_FALSE(fade.active());
}

TEST_F(TweenTest, NewTweenOnTheSamePropertyReplacesTheOld) {
    GameObject& shopButton = object("Shop button");
    bool firstDone = false, scaleDone = false;
    Tween::move(shopButton, {10, 0, 0}, 1.f).ease(Ease::ExpoOut).onComplete([&] { firstDone = true; });
    Tween::scale(shopButton, {2, 2, 2}, 1.5f).onComplete([&] { scaleDone = true; });
    frames(30);
    // A copy, taken when ExpoOut has covered 0.96875 of the way, x about 9.69. The old tween would
    // push x further up, the new one brings it down towards 0.
    const Vec3 midway = shopButton.transform().position();
    Tween::move(shopButton, {0, 5, 0}, 1.f);
    frames(1);
    EXPECT_LT(shopButton.transform().position().x, midway.x) << "the new slide starts from where the button is";
    frames(59);
    EXPECT_EQ(shopButton.transform().position(), Vec3(0, 5, 0));
    EXPECT_FALSE(firstDone);
    // 120 frames in all, 2 s, which leaves the 1.5 s scale tween a margin.
    frames(30);
    EXPECT_TRUE(scaleDone) << "another property keeps its own tween";
}

TEST_F(TweenTest, DelayCancelAndLoops) {
    GameObject& owner = object();
    float delayed = 0, cancelled = 0, pingPong = 0;
    int pingPongRounds = 0;
    // Waits 0.5 s and then runs 0.5 s, so it still reads 0 at frame 30 and reaches 1 at frame 60.
    Tween::value(owner, 0, 1, 0.5f, [&](float v) { delayed = v; }).delay(0.5f);
    TweenHandle stopMe = Tween::value(owner, 0, 1, 1.f, [&](float v) { cancelled = v; });
    // Two rounds of 0.5 s: up to 1 by frame 30, back to 0 by frame 60. Completion is reported
    // once, after the last round, not once per round.
    Tween::value(owner, 0, 1, 0.5f, [&](float v) { pingPong = v; }).loop(TweenLoop::PingPong, 2).onComplete([&] {
        ++pingPongRounds;
    });
    frames(30);
    EXPECT_NEAR(delayed, 0, 1e-4f) << "still waiting out its delay";
    EXPECT_FLOAT_EQ(pingPong, 1);
    stopMe.cancel();
    const float stoppedAt = cancelled;
    frames(30);
    EXPECT_FLOAT_EQ(delayed, 1);
    EXPECT_FLOAT_EQ(cancelled, stoppedAt);
    EXPECT_FLOAT_EQ(pingPong, 0) << "the second round runs back";
    EXPECT_EQ(pingPongRounds, 1);

    Tween::value(owner, 0, 1, 1.f, [&](float v) { cancelled = v; });
    // Cancelled before a frame has run, so a tween that has only just been started must be found
    // as well.
    Tween::cancelAll(owner);
    EXPECT_FALSE(Tween::isTweening(owner));
}

TEST(AnimatedValueTest, MovesAtItsRateAndSettlesOnTheTarget) {
    AnimatedValue legs(0.5f, Ease::QuadOut);
    legs.setTarget(true);
    // 0.25 s of a 0.5 s trip is raw progress 0.5, which QuadOut turns into 1 - 0.5^2 = 0.75.
    legs.update(0.25f);
    EXPECT_FLOAT_EQ(legs.raw(), 0.5f);
    EXPECT_FLOAT_EQ(legs.value(), 0.75f);
    // Far more time than is left, so progress must stop at 1 and not run past it.
    legs.update(1.f);
    EXPECT_TRUE(legs.settled());
    EXPECT_FLOAT_EQ(legs.value(), 1);
    legs.setTarget(false);
    legs.update(0.1f);
    // Going back uses the same rate: 1 - 0.1 / 0.5 = 0.8.
    EXPECT_NEAR(legs.raw(), 0.8f, 1e-6f);
}

} // namespace
