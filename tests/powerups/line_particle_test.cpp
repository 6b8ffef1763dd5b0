// The particle line on a scene of its own: where its particles go, how they
// are coloured, and when the particle array is rebuilt.
#include "support/GameFixture.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "effects/LineParticle.h"
#include "platform/core/Engine.h"
#include "platform/fx/ParticleSystem.h"

namespace {

using game::LineParticle;
using testing_support::GameFixture;

// Builds line objects in a scene and reads back the particles that their systems hold after a
// frame. SetUp loads the rig before the test body runs, so line() adds its objects to a scene that
// is already there. A test then runs a frame, which places and colours the particles, and looks at
// them through drawn().
class Line : public GameFixture {
protected:
    // A line object at `at` with a particle system (duration `duration`) and these points.
    LineParticle& line(eng::Vec2 at, std::vector<eng::Vec3> points, int resolution = 10, float duration = 0) {
        // Resolution, points and gradient are all assigned before endConstruction(), so they are
        // in place when the object's construction ends.
        scene().beginConstruction();
        eng::GameObject& o = scene().createObject("Line");
        o.transform().setPosition({at, 0});
        // The object starts turned by 30 degrees so that a later rotation of 0 proves the
        // component reset it.
        o.transform().setRotation(30);
        auto& ps = o.addComponent<eng::ParticleSystem>();
        ps.duration = duration;
        ps.maxParticles = 512;
        ps.simulationSpace = eng::SimulationSpace::Local;
        auto& l = o.addComponent<LineParticle>();
        l.m_Resolution = resolution;
        l.m_Points.assign(points.begin(), points.end());
        // From black to white the red channel climbs from 0 to 1, so red alone shows how far along
        // the gradient a particle was coloured.
        l.m_ColorLine = eng::Gradient::between({0, 0, 0, 1}, {1, 1, 1, 1});
        scene().endConstruction();
        return l;
    }
    std::span<const eng::Particle> drawn(LineParticle& l) { return l.m_ParticleSystem->particles(); }
    void SetUp() override {
        GameFixture::SetUp();
        loadRig();
    }
};

// Ten particles split the length of 10 into steps of 1, so x runs 0, 1, ... 9 and no particle
// stands on the end point at 10.
TEST_F(Line, TwoPointsPlaceTenParticlesUpToButNotOnTheEnd) {
    LineParticle& l = line({0, 0}, {{0, 0, 0}, {10, 0, 0}});
    frames(1);
    ASSERT_EQ(drawn(l).size(), 10u);
    for (int k = 0; k < 10; ++k) {
        EXPECT_FLOAT_EQ(drawn(l)[k].position.x, static_cast<float>(k));
        EXPECT_FLOAT_EQ(drawn(l)[k].position.y, 0);
        EXPECT_FLOAT_EQ(drawn(l)[k].size, 0.25f);
    }
    EXPECT_FLOAT_EQ(l.transform().rotation(), 0) << "the line turns its particles";
}

TEST_F(Line, ThreePointsMakeTwoSegmentsJoinedAtTheMiddlePoint) {
    LineParticle& l = line({0, 0}, {{0, 0, 0}, {5, 5, 0}, {5, -5, 0}});
    frames(1);
    ASSERT_EQ(drawn(l).size(), 20u);
    // Each segment has 10 particles, so index 10 is the first of the second segment. A segment
    // stops short of its end, so the shared point is drawn once.
    EXPECT_EQ(drawn(l)[10].position, (eng::Vec2{5, 5}));
}

TEST_F(Line, StaticColouringSpreadsTheGradientOnceWithoutReachingItsEnd) {
    LineParticle& l = line({0, 0}, {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
    frames(1);
    EXPECT_FLOAT_EQ(drawn(l)[0].color.r, 0);
    // The last of 20 particles has a share of 19/20 = 0.95. The expected colour goes through
    // ColorBytes too, because the drawn channel is a whole byte divided by 255 and not the exact
    // gradient value.
    const auto bytes = LineParticle::ColorBytes(l.m_ColorLine.evaluate(0.95f));
    EXPECT_FLOAT_EQ(drawn(l)[19].color.r, bytes[0] / 255.f);
    EXPECT_LT(drawn(l)[19].color.r, 1);
}

TEST_F(Line, MovingColouringRunsThroughTheGradientOnceASecond) {
    // The share along the gradient is the point's share of the line plus the
    // game time, wrapped into [0, 1): checked against the remainder it stands
    // for at the start, on and beside whole seconds, and after long sessions.
    for (double now : {0.0, 1.0 / 60, 0.5, 0.999999, 1.0, 37.25, 1e4 / 3, 86'400.0, 1e7 + 0.1}) {
        SCOPED_TRACE(now);
        eng::Engine::current().time().gameTime = now;
        // Each pair is a point's index and the number of points. At 37.25 s the pair {3, 10} gives
        // 0.3 + 37.25 = 37.55, which wraps to 0.55.
        for (auto [g, n] : {std::pair{0, 10}, {3, 10}, {9, 10}, {199, 200}}) {
            const float share = LineParticle::Dynamic(g, n);
            // The sum and remainder are taken in double and narrowed last. Near 1e7 a float can
            // only hold whole numbers, so the fraction would be lost. The narrowing can round a
            // share just below 1 up to 1, hence the inclusive upper bound below.
            EXPECT_EQ(share, static_cast<float>(std::fmod(static_cast<double>(g) / n + now, 1.0)));
            EXPECT_GE(share, 0);
            EXPECT_LE(share, 1);
        }
    }
}

TEST_F(Line, ColourChannelsBecomeClampedBytesRoundedHalfToEven) {
    struct Case {
        float channel;
        int byte;
    };
    // 0.5 * 255 = 127.5 is a tie and goes to the even 128, while 0.25 * 255 = 63.75 simply rounds
    // to 64. Values outside 0 to 1 are clamped first.
    for (Case c : {Case{0.5f, 128}, Case{-0.2f, 0}, Case{1.3f, 255}, Case{0, 0}, Case{1, 255}, Case{0.25f, 64}}) {
        SCOPED_TRACE(c.channel);
        EXPECT_EQ(LineParticle::ColorBytes({c.channel, 0, 0, 1})[0], c.byte);
    }
    // Every tie between two bytes, and a fine sweep, round as nearbyint does.
    int wrong = 0;
    auto check = [&](float channel) {
        const float expected = std::nearbyint(std::clamp(channel, 0.f, 1.f) * 255.f);
        // Mismatches are counted rather than expected one by one, so a broken rounding gives one
        // failure and not thousands.
        wrong += LineParticle::ColorBytes({channel, 0, 0, 1})[0] != static_cast<int>(expected);
    };
    for (int b = 0; b < 255; ++b)
        check((static_cast<float>(b) + 0.5f) / 255.f);
    // Runs from -0.005 to 1.005 in steps of 1/200000, so both clamps are crossed as well.
    for (int i = -1000; i <= 201'000; ++i)
        check(static_cast<float>(i) / 200'000.f);
    EXPECT_EQ(wrong, 0);
}

TEST_F(Line, ChangingTheResolutionRebuildsAtTheNextFrame) {
    LineParticle& l = line({0, 0}, {{0, 0, 0}, {10, 0, 0}});
    frames(1);
    // Only the field is written and nothing is called, so the frame has to notice the change by
    // itself. Four particles over a length of 10 then stand 2.5 apart.
    l.m_Resolution = 4;
    frames(1);
    ASSERT_EQ(drawn(l).size(), 4u);
    EXPECT_FLOAT_EQ(drawn(l)[1].position.x, 2.5f);
}

TEST_F(Line, AnEmptyLineBecomesOnePointAndDrawsNothing) {
    LineParticle& l = line({0, 0}, {});
    frames(2);
    EXPECT_EQ(l.m_Points.size(), 1u);
    EXPECT_TRUE(drawn(l).empty());
    // Points outside the list are ignored.
    l.SetPosition(3, {1, 1, 0});
    // The list holds one point, so index 3 is outside it: the write neither grows the list nor is
    // remembered, and the read gives the zero vector.
    EXPECT_EQ(l.GetPosition(3), (eng::Vec3{0, 0, 0}));
    EXPECT_EQ(l.m_Points.size(), 1u);
}

// Both lines start at the local point (0, 0). With the second line the newest, both subtract its
// position (0, 3) and get (0, -3). After it is destroyed, the first subtracts its own (2, 0) and
// gets (-2, 0).
TEST_F(Line, EveryLineSubtractsThePositionOfTheNewestLine) {
    LineParticle& first = line({2, 0}, {{0, 0, 0}, {10, 0, 0}});
    LineParticle& second = line({0, 3}, {{0, 0, 0}, {10, 0, 0}});
    frames(1);
    EXPECT_EQ(drawn(first)[0].position, (eng::Vec2{0, -3}));
    EXPECT_EQ(drawn(second)[0].position, (eng::Vec2{0, -3}));
    // Once the newest is gone, a line measures from itself.
    scene().destroy(second.gameObject());
    frames(2);
    EXPECT_EQ(drawn(first)[0].position, (eng::Vec2{-2, 0}));
}

TEST_F(Line, ALongParticleCycleIsReportedButTheLineStillDraws) {
    // The capture starts before the line is built, so the message is caught whether it is logged
    // during construction or in the first frame.
    eng::LogCapture log;
    LineParticle& l = line({0, 0}, {{0, 0, 0}, {10, 0, 0}}, 10, 5);
    frames(1);
    EXPECT_TRUE(log.contains("Particle System duration may not work, DURATION must set zero."));
    EXPECT_EQ(drawn(l).size(), 10u);
}

TEST_F(Line, SwitchedOffItClearsItsParticles) {
    LineParticle& l = line({0, 0}, {{0, 0, 0}, {10, 0, 0}});
    frames(1);
    // No frame runs between this call and the checks, so SetActive itself must empty the particle
    // array.
    l.SetActive(false);
    EXPECT_TRUE(drawn(l).empty());
    EXPECT_FALSE(l.gameObject().activeSelf());
}

} // namespace
