// The pilot's judgement on moments set up by hand: what it does with its
// hands in a few telling situations.
#include <gtest/gtest.h>

#include "autopilot/FlightBrain.h"

namespace {

using pilot::Controls;
using pilot::FlightBrain;
using pilot::PilotView;

// Puts a FlightBrain in front of fixed moments and checks the thrust and turn it answers with.
// flying() gives a live rocket in a run with a full tank and a target, each test changes the few
// fields its situation needs, and decideFor() repeats the decision at 60 per second. The view does
// not move between decisions, so only the brain's own state and the thrust fed back can change the
// answer.
PilotView flying(eng::Vec2 at, eng::Vec2 target) {
    PilotView v;
    v.inRun = v.rocketAlive = true;
    v.position = at;
    v.fuel = v.maxFuel = 100;
    v.safeSpeed = 2.6f;
    v.hasTarget = true;
    v.target = target;
    return v;
}

// Several decisions in a row on the same moment, as a pilot does while it
// watches; returns the last one.
Controls decideFor(FlightBrain& brain, const PilotView& v, double seconds) {
    // Starts with the engine off; each later decision is told whether the one before it thrust.
    Controls c;
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i)
        c = brain.decide(v, 1.0f / 60, c.thrust);
    return c;
}

TEST(FlightBrain, KeepsItsHandsOffWhileStandingOnTheTarget) {
    for (const char* skill : {"novice", "good", "expert"}) {
        FlightBrain brain(*pilot::skillNamed(skill), 1);
        PilotView v = flying({3, 1}, {3, 1});
        v.legsDown = true;
        Controls c = decideFor(brain, v, 1);
        EXPECT_FALSE(c.thrust) << skill;
        EXPECT_EQ(c.turn, 0) << skill;
    }
}

TEST(FlightBrain, WaitsForTheTankToRefillBeforeTheNextHop) {
    FlightBrain brain(*pilot::skillNamed("expert"), 1);
    PilotView v = flying({0, 0.7f}, {10, 3});
    v.legsDown = true;
    v.fuel = 40;
    EXPECT_EQ(decideFor(brain, v, 1), Controls{});
    // The same brain goes on, so only the fuel differs between waiting and lifting off.
    v.fuel = 100;
    EXPECT_TRUE(decideFor(brain, v, 0.2).thrust) << "a full tank and a platform to reach: lift off";
}

TEST(FlightBrain, TurnsTheNoseTowardsTheTarget) {
    struct Case {
        eng::Vec2 target;
        int turn; // +1 counter-clockwise (A), -1 clockwise (D)
    };
    const Case cases[] = {{{12, 4}, -1}, {{-12, 4}, +1}};
    for (const Case& c : cases) {
        // A new brain for each case, so nothing decided for one side carries over to the other.
        FlightBrain brain(*pilot::skillNamed("expert"), 1);
        PilotView v = flying({0, 4}, c.target);
        EXPECT_EQ(decideFor(brain, v, 0.1).turn, c.turn) << "target at x = " << c.target.x;
    }
}

TEST(FlightBrain, BrakesAFallTowardsThePlatform) {
    FlightBrain brain(*pilot::skillNamed("good"), 1);
    PilotView v = flying({0, 3}, {0, 1});
    // Falling at 4, faster than the safeSpeed of 2.6 that flying() sets.
    v.velocity = {0, -4};
    v.legsDown = true;
    EXPECT_TRUE(decideFor(brain, v, 0.1).thrust);
}

TEST(FlightBrain, DoesNotFireOnAnEmptyTank) {
    FlightBrain brain(*pilot::skillNamed("expert"), 1);
    PilotView v = flying({0, 3}, {0, 1});
    v.velocity = {0, -4};
    // The fuel stays at 100, so the flag alone has to stop the thrust.
    v.tankEmpty = true;
    EXPECT_FALSE(decideFor(brain, v, 0.5).thrust);
}

} // namespace
