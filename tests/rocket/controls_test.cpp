// The rocket's controls: the tap-then-hold thrust control, drag steering,
// the direction setting, and the keyboard.
#include "support/GameFixture.h"

#include <string>
#include <vector>

#include "rocket/CustomDragRotate.h"
#include "rocket/PlayerControllerKeyboard.h"
#include "rocket/PlayerControllsV2.h"
#include "scenes/tuning/RocketTuning.h"

namespace {

using testing_support::GameFixture;

// Signed difference of two angles, in (-180, 180].
float turnedBy(float from, float to) { return 180.f - eng::normalizeDegrees(180.f - (to - from)); }

class Controls : public GameFixture {
protected:
    eng::Vec2 position() { return rocketObject->transform().position().xy(); }
    float angle() { return rocketObject->transform().rotation(); }
    game::CustomDragRotate& drag() { return *rocketObject->getComponent<game::CustomDragRotate>(); }
    void keyboard(bool on) { rocketObject->getComponent<game::PlayerControllerKeyboard>()->setEnabled(on); }
};

// --- tap, then hold ----------------------------------------------------------

struct ThrustCase {
    const char* what;
    const char* script; // T first tap, D second touch down, U its release, F thrust requested by
                        // something else, f a frame of half the arming time, s a short frame
    bool armed, holding, fire;
};

const ThrustCase kThrustCases[] = {
    {"a press without a first tap does nothing", "Ds", false, false, false},
    {"a release without a press does nothing", "FU", false, false, true},
    {"tap, then press within the arming time", "TfDs", true, true, true},
    {"the arming ends when the timer reaches the arming time", "TffDs", false, false, false},
    {"a second tap does not restart the timer", "TfTfDs", false, false, false},
    {"the timer does not run while thrusting", "TfDffffs", true, true, true},
    {"release clears the request at once", "TfDsU", false, false, false},
    {"after a release a new tap is needed", "TfDsUDs", false, false, false},
};

void PrintTo(const ThrustCase& c, std::ostream* os) { *os << c.what; }

class TapThenHold : public Controls, public ::testing::WithParamInterface<ThrustCase> {};

TEST_P(TapThenHold, FollowsItsStates) {
    const ThrustCase& c = GetParam();
    game::PlayerControllsV2* thrust = nullptr;
    loadRig({0, 0}, [&thrust](eng::Scene& s, eng::GameObject& rocket) {
        thrust = &s.createObject("Touch Controls").addComponent<game::PlayerControllsV2>();
        thrust->tapSpeed = 0.5f; // two frames of 0.25 s reach it exactly
        thrust->player = rocket.getComponent<game::Player>();
    });
    keyboard(false); // the touch control alone writes the request
    for (const char* op = c.script; *op; ++op) {
        switch (*op) {
        case 'T': thrust->FirstTap(); break;
        case 'D': thrust->SecondTouchDown(); break;
        case 'U': thrust->SecondTouchUp(); break;
        case 'F': player().fireActive = true; break;
        case 'f': engine->frame(0.25); break;
        case 's': frames(1); break;
        }
    }
    EXPECT_EQ(thrust->firstTap, c.armed);
    EXPECT_EQ(thrust->secondTouchDown, c.holding);
    EXPECT_EQ(player().fireActive, c.fire);
}

INSTANTIATE_TEST_SUITE_P(Scripts, TapThenHold, ::testing::ValuesIn(kThrustCases));

TEST_F(Controls, HoldingTheThrustTouchClearsTheSpinEveryFrame) {
    game::PlayerControllsV2* thrust = nullptr;
    loadRig({0, 0}, [&thrust](eng::Scene& s, eng::GameObject& rocket) {
        thrust = &s.createObject("Touch Controls").addComponent<game::PlayerControllsV2>();
        thrust->tapSpeed = 0.5f;
        thrust->player = rocket.getComponent<game::Player>();
    });
    keyboard(false);
    thrust->FirstTap();
    thrust->SecondTouchDown();
    body().setAngularVelocity(90);
    frames(1);
    EXPECT_EQ(body().angularVelocity(), 0.f);
}

TEST_F(Controls, OnTheHudATapThenAHeldPressLiftsTheRocketAndALonePressDoesNot) {
    loadGame();
    closeTutorial();
    frames(30); // settled on the pad
    const eng::Vec2 start = position();
    const eng::Vec2 finger{540, 1300}; // open screen, away from the HUD's buttons and gauge

    engine->input().injectTouchDown(0, finger);
    seconds(1);
    engine->input().injectTouchUp(0, finger);
    frames(1);
    EXPECT_NEAR(position().y, start.y, 0.05f) << "a press that follows no tap";
    EXPECT_EQ(fuel().current_fuel, fuel().max_fuel);

    tapAt(finger);
    engine->input().injectTouchDown(0, finger);
    seconds(1);
    EXPECT_TRUE(player().fireActive);
    EXPECT_GT(body().velocity().y, 1.f);
    EXPECT_GT(position().y, start.y + 0.5f);
    EXPECT_LT(fuel().current_fuel, fuel().max_fuel);

    engine->input().injectTouchUp(0, finger);
    frames(1);
    EXPECT_FALSE(player().fireActive);
    const float fuelAtRelease = fuel().current_fuel;
    frames(10);
    EXPECT_EQ(fuel().current_fuel, fuelAtRelease) << "no burn after the release";
    EXPECT_TRUE(rocketAlive());
}

// --- drag steering --------------------------------------------------------------

struct DragCase {
    const char* what;
    int clockwise;
    std::vector<eng::Vec2> moves; // one per finger, pixels
    float turnPixels;             // expected turn, in pixels of horizontal drag
};

void PrintTo(const DragCase& c, std::ostream* os) { *os << c.what; }

const DragCase kDragCases[] = {
    {"a drag to the right raises the angle", 1, {{20, 0}}, 20},
    {"the other direction setting turns the other way", -1, {{20, 0}}, -20},
    {"a direction factor of 0 never turns", 0, {{20, 0}}, 0},
    {"a vertical drag does not turn", 1, {{0, 50}}, 0},
    {"only the horizontal part of a slant drag counts", 1, {{-15, 30}}, -15},
    {"two fingers in opposite directions cancel", 1, {{20, 0}, {-20, 0}}, 0},
    {"two fingers turn by their average", 1, {{20, 0}, {40, 10}}, 30},
};

class DragSteering : public Controls, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragSteering, TurnsByTheAverageHorizontalDrag) {
    const DragCase& c = GetParam();
    loadRig();
    drag().rotationClockwise = c.clockwise;
    eng::Input& in = engine->input();
    auto at = [](size_t i) { return eng::Vec2{300.f + 200.f * static_cast<float>(i), 900}; };
    for (size_t i = 0; i < c.moves.size(); ++i) in.injectTouchDown(static_cast<int>(i), at(i));
    frames(1);
    const float before = angle();
    for (size_t i = 0; i < c.moves.size(); ++i) in.injectTouchMove(static_cast<int>(i), at(i) + c.moves[i]);
    frames(1);
    const float expected = c.turnPixels * scenes::tuning::rocket.rotationSpeed;
    EXPECT_NEAR(turnedBy(before, angle()), expected, 1e-3f);
    EXPECT_EQ(body().angularVelocity(), 0.f) << "steering sets the angle, not a spin";
    for (size_t i = 0; i < c.moves.size(); ++i) in.injectTouchUp(static_cast<int>(i), at(i) + c.moves[i]);
    frames(2);
    EXPECT_NEAR(turnedBy(before, angle()), expected, 1e-3f) << "the turn stays";
}

INSTANTIATE_TEST_SUITE_P(Drags, DragSteering, ::testing::ValuesIn(kDragCases));

TEST_F(Controls, DragSteeringWithoutACameraSaysSoAndDoesNotTurn) {
    loadRig();
    scene().destroy(*scene().find("Main Camera"));
    frames(1);
    eng::LogCapture log;
    engine->input().injectTouchDown(0, {400, 900});
    frames(1);
    const float before = angle();
    engine->input().injectTouchMove(0, {450, 900});
    frames(1);
    EXPECT_EQ(angle(), before);
    EXPECT_TRUE(
        log.contains("Failed to find camera. Either tag your camera as MainCamera, or set one in this component."));
}

TEST_F(Controls, TheDirectionSettingFlipsAndSets) {
    loadRig();
    struct Case {
        int start;
        const char* ops; // S switch, t set clockwise, f set counter-clockwise
        int result;
    };
    const Case cases[] = {{1, "SS", 1}, {-1, "SS", -1}, {1, "fS", 1}, {-1, "t", 1}, {1, "f", -1}, {-1, "S", 1}};
    for (const Case& c : cases) {
        drag().rotationClockwise = c.start;
        for (const char* op = c.ops; *op; ++op) {
            if (*op == 'S') drag().SwitchRotation();
            if (*op == 't') drag().SetRotation(true);
            if (*op == 'f') drag().SetRotation(false);
        }
        EXPECT_EQ(drag().rotationClockwise, c.result) << c.start << " then " << c.ops;
    }
}

// --- keyboard ---------------------------------------------------------------------

TEST_F(Controls, KeysTurnAtASteadyRateAndAWithDCancels) {
    loadRig();
    struct Case {
        bool a, d;
        int sign; // of the turn: + counter-clockwise
    };
    const Case cases[] = {{true, false, 1}, {false, true, -1}, {true, true, 0}, {false, false, 0}};
    for (const Case& c : cases) {
        engine->input().injectKey(eng::Key::A, c.a);
        engine->input().injectKey(eng::Key::D, c.d);
        frames(2);
        std::vector<float> perFrame;
        for (int i = 0; i < 20; ++i) {
            const float before = angle();
            frames(1);
            perFrame.push_back(turnedBy(before, angle()));
        }
        for (float step : perFrame) {
            if (c.sign == 0)
                EXPECT_EQ(step, 0.f) << "A " << c.a << " D " << c.d;
            else
                EXPECT_GT(step * static_cast<float>(c.sign), 0.5f) << "A " << c.a << " D " << c.d;
            EXPECT_NEAR(step, perFrame.front(), 1e-3f) << "a steady rate";
        }
        engine->input().injectKey(eng::Key::A, false);
        engine->input().injectKey(eng::Key::D, false);
        const float atRelease = angle();
        frames(1);
        EXPECT_NEAR(turnedBy(atRelease, angle()), 0.f, 1e-4f) << "a released key stops the turn at the next step";
    }
}

TEST_F(Controls, SpaceThrustsOnlyWhileHeld) {
    loadRig();
    engine->input().injectKey(eng::Key::Space, true);
    seconds(0.5);
    EXPECT_TRUE(player().fireActive);
    EXPECT_GT(body().velocity().y, 1.f);
    engine->input().injectKey(eng::Key::Space, false);
    frames(1);
    const float speed = body().velocity().y;
    frames(10);
    EXPECT_FALSE(player().fireActive);
    EXPECT_NEAR(body().velocity().y, speed, 0.05f) << "coasting";
}

} // namespace
