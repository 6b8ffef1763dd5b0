// The rocket's controls: the tap-then-hold thrust control, drag steering,
// the direction setting, and the keyboard.
#include "support/GameFixture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "flow/FloatingText.h"
#include "rocket/CustomDragRotate.h"
#include "rocket/PlayerControllerKeyboard.h"
#include "rocket/PlayerControllsV2.h"
#include "rocket/TouchThrustInput.h"
#include "scenes/tuning/RocketTuning.h"

namespace {

using testing_support::GameFixture;

// Signed difference of two angles, in (-180, 180].
float turnedBy(float from, float to) { return 180.f - eng::normalizeDegrees(180.f - (to - from)); }

// Steers and thrusts the rocket through injected touches and keys, or through the control
// components directly, then reads back its angle, height, fuel and thrust request. loadRig()
// serves the tests of a single component and loadGame() those that need the HUD and the real touch
// surface. Input is injected first and takes effect in the frames run after it, so each test
// alternates the two.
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

// The timer is traced with an arming time of 0.5 s and f frames of 0.25 s. In "TfTfDs" it reads
// 0.25 at the second tap, which leaves it alone, and reaches 0.5 one frame later, so the press
// finds nothing armed. In "TfDffffs" a full second passes, yet the control stays armed because the
// press is held. "FU" keeps the request, since a release only clears one that a held press made.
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

// GoogleTest finds this overload through the argument's namespace and prints the description in
// place of the struct's raw bytes. It must therefore stay in the namespace of the type.
void PrintTo(const ThrustCase& c, std::ostream* os) { *os << c.what; }

class TapThenHold : public Controls, public ::testing::WithParamInterface<ThrustCase> {};

TEST_P(TapThenHold, FollowsItsStates) {
    const ThrustCase& c = GetParam();
    game::PlayerControllsV2* thrust = nullptr;
    // The callback gets the scene and the rocket from loadRig(), adds the touch control and wires
    // it to the player. The pointer is captured by reference so that the test can call the control
    // afterwards.
    loadRig({0, 0}, [&thrust](eng::Scene& s, eng::GameObject& rocket) {
        thrust = &s.createObject("Touch Controls").addComponent<game::PlayerControllsV2>();
        thrust->tapSpeed = 0.5f; // two frames of 0.25 s reach it exactly
        thrust->player = rocket.getComponent<game::Player>();
    });
    keyboard(false); // the touch control alone writes the request
    for (const char* op = c.script; *op; ++op) {
        switch (*op) {
        case 'T':
            thrust->FirstTap();
            break;
        case 'D':
            thrust->SecondTouchDown();
            break;
        case 'U':
            // The script "TfDsU" ends here without another frame, so the request must be cleared
            // inside this call and not at the next update.
            thrust->SecondTouchUp();
            break;
        case 'F':
            player().fireActive = true;
            break;
        case 'f':
            // 0.25 is exact in binary, so two frames add up to 0.5 with no rounding. This lets the
            // cases test the very moment at which the arming ends.
            engine->frame(0.25);
            break;
        case 's':
            frames(1);
            break;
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
    // The spin is given after the hold has begun, so stopping it once when the press starts would
    // not be enough.
    body().setAngularVelocity(90);
    frames(1);
    EXPECT_EQ(body().angularVelocity(), 0.f);
}

TEST_F(Controls, OnTheHudATapThenAHeldPressLiftsTheRocketAndALonePressDoesNot) {
    loadGame();
    frames(30); // settled on the pad
    const eng::Vec2 start = position();
    const eng::Vec2 finger{540, 1300}; // open screen, away from the HUD's buttons and gauge

    auto toldToTapFirst = [this] {
        std::vector<game::FloatingText*> messages;
        scene().findObjectsOfType(messages);
        // Counts the hint messages present at this moment, not all that were ever shown, so the
        // count falls back to 0 once they are gone.
        return std::count_if(messages.begin(), messages.end(), [](const game::FloatingText* m) {
            return m->message == game::TouchThrustInput::kTapFirstHint;
        });
    };

    engine->input().injectTouchDown(0, finger);
    seconds(1);
    engine->input().injectTouchUp(0, finger);
    frames(1);
    EXPECT_NEAR(position().y, start.y, 0.05f) << "a press that follows no tap";
    // Compared exactly: a lone press must not burn even one frame's worth of fuel.
    EXPECT_EQ(fuel().current_fuel, fuel().max_fuel);
    EXPECT_EQ(toldToTapFirst(), 1) << "a new player who only holds is told how to fire, once for the press";

    tapAt(finger);
    // Pressed straight after the tap, while the control is still armed.
    engine->input().injectTouchDown(0, finger);
    seconds(1);
    EXPECT_TRUE(player().fireActive);
    EXPECT_GT(body().velocity().y, 1.f);
    EXPECT_GT(position().y, start.y + 0.5f);
    EXPECT_LT(fuel().current_fuel, fuel().max_fuel);

    engine->input().injectTouchUp(0, finger);
    frames(1);
    EXPECT_FALSE(player().fireActive);
    // Read one frame after the release, so that whatever the release frame burns is not mistaken
    // for a burn that goes on.
    const float fuelAtRelease = fuel().current_fuel;
    frames(10);
    EXPECT_EQ(fuel().current_fuel, fuelAtRelease) << "no burn after the release";
    EXPECT_TRUE(rocketAlive());

    seconds(4); // the first hint has floated away
    // Another lone press of a second, just like the one that brought up the hint at the start. The
    // only difference is that the player has fired in between.
    engine->input().injectTouchDown(0, finger);
    seconds(1);
    engine->input().injectTouchUp(0, finger);
    frames(1);
    EXPECT_EQ(toldToTapFirst(), 0) << "a player who has fired needs no more hints";
}

// A phone player holds the thrust with one thumb and steers with the other:
// lifting the steering thumb must not cut the engine.
TEST_F(Controls, OnlyTheReleaseOfTheThrustingFingerEndsTheThrust) {
    loadGame();
    frames(30);
    const eng::Vec2 thumb{540, 1300}, steer{300, 1500};
    // A finger, and the desktop's mouse (which has an id of its own).
    for (int thrustId : {0, eng::Input::kMouseTouchId}) {
        SCOPED_TRACE(thrustId);
        tapAt(thumb, thrustId);
        engine->input().injectTouchDown(thrustId, thumb);
        frames(5);
        ASSERT_TRUE(player().fireActive);

        // A second touch with its own id goes down, drags and lifts while the thrusting touch
        // stays down. Its release must be told apart by id.
        engine->input().injectTouchDown(1, steer);
        frames(2);
        engine->input().injectTouchMove(1, steer + eng::Vec2{40, 0});
        frames(2);
        engine->input().injectTouchUp(1, steer + eng::Vec2{40, 0});
        frames(5);
        EXPECT_TRUE(player().fireActive) << "the steering thumb lifted, the thrust thumb still holds";
        // The fuel is checked along with the request, because the flag alone does not prove that
        // the engine is still burning.
        const float fuelBefore = fuel().current_fuel;
        frames(5);
        EXPECT_LT(fuel().current_fuel, fuelBefore) << "still burning";

        engine->input().injectTouchUp(thrustId, thumb);
        frames(1);
        EXPECT_FALSE(player().fireActive);
        frames(30);
    }
}

// Only a real tap arms the thrust: a press that lasted, dragged or thrusted
// is a hold, a steering swipe or a burst, and the press after it starts nothing.
struct GestureCase {
    const char* what;
    double holdSeconds;       // of the first gesture
    std::vector<float> moves; // horizontal finger moves during it, pixels, one per frame
    bool arms;
    // Only the last row sets this. Its first gesture is then the held press after a tap, and so a
    // burst of thrust in itself.
    bool afterATap = false; // the gesture follows a tap, so it thrusts
};

void PrintTo(const GestureCase& c, std::ostream* os) { *os << c.what; }

// The row that goes 80 pixels out and 80 back ends where it began, so comparing only the start and
// end of a touch would wrongly take it for a tap. The wobble of 3 and -2 pixels must still count
// as one.
const GestureCase kGestures[] = {
    {"a quick tap", 0, {}, true},
    {"a tap with a small wobble", 0.05, {3, -2}, true},
    {"a long press", 0.6, {}, false},
    {"a quick swipe", 0.1, {60, 60, 60}, false},
    {"a swipe that comes back to where it began", 0.1, {80, -80}, false},
    {"a short burst of thrust", 0.2, {}, false, true},
};

class FirstGesture : public Controls, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(FirstGesture, ArmsTheThrustOnlyWhenItWasATap) {
    const GestureCase& c = GetParam();
    loadGame();
    frames(30);
    eng::Vec2 finger{540, 1300};
    if (c.afterATap) tapAt(finger);
    engine->input().injectTouchDown(0, finger);
    // Each move costs one frame on top of holdSeconds: the quick swipe lasts three frames plus 0.1
    // s, about 0.15 s in all. It is short enough in time for a tap and is ruled out by its
    // movement.
    for (float dx : c.moves) {
        frames(1);
        finger.x += dx;
        engine->input().injectTouchMove(0, finger);
    }
    seconds(c.holdSeconds);
    engine->input().injectTouchUp(0, finger);
    frames(1);
    // Read after the first gesture has ended, so the fuel burnt by the burst itself does not count
    // against the second press.
    const float fuelBefore = fuel().current_fuel;
    engine->input().injectTouchDown(0, finger);
    frames(10);
    EXPECT_EQ(player().fireActive, c.arms);
    // Both sides are booleans: an armed press must burn fuel and an unarmed one must burn none.
    EXPECT_EQ(fuel().current_fuel < fuelBefore, c.arms);
}

INSTANTIATE_TEST_SUITE_P(Gestures, FirstGesture, ::testing::ValuesIn(kGestures));

TEST_F(Controls, TwoQuickSteeringSwipesNeverFireTheEngine) {
    loadGame();
    frames(30);
    // If the first swipe counted as a tap, the press of the second would follow it within a few
    // frames and fire the engine.
    for (int swipe = 0; swipe < 2; ++swipe) {
        engine->input().injectTouchDown(0, {400, 1300});
        frames(1);
        engine->input().injectTouchMove(0, {520, 1300});
        frames(1);
        engine->input().injectTouchUp(0, {520, 1300});
        frames(1);
        EXPECT_FALSE(player().fireActive) << "swipe " << swipe;
    }
    frames(5);
    EXPECT_EQ(fuel().current_fuel, fuel().max_fuel);
}

// The same climb per second of held thrust from the touch and from Space,
// whatever the frame rate and across frame hitches.
struct FrameSchedule {
    const char* what;
    double frame; // seconds
    double hitch; // a long frame every half second, or 0
};

TEST_F(Controls, HeldThrustClimbsTheSameAtAnyFrameRateFromTouchOrKeys) {
    const FrameSchedule schedules[] = {{"60 fps", 1.0 / 60, 0},
                                       {"30 fps", 1.0 / 30, 0},
                                       {"144 fps", 1.0 / 144, 0},
                                       {"60 fps with hitches", 1.0 / 60, 0.1}};
    const double thrustFor = 1.5;
    // Zero means that no run has been measured yet. The first one, Space at 60 fps, sets the value
    // that the others must match within 5%.
    float reference = 0;
    for (const FrameSchedule& f : schedules) {
        for (bool touch : {false, true}) {
            // The game is loaded anew for each run, so height, speed and fuel left from the last
            // climb do not carry over.
            loadGame();
            frames(30);
            const eng::Vec2 finger{540, 1300};
            if (touch) {
                tapAt(finger);
                engine->input().injectTouchDown(0, finger);
            } else {
                engine->input().injectKey(eng::Key::Space, true);
            }
            const double start = engine->time().gameTime;
            const float fromY = position().y;
            double sinceHitch = 0;
            // The last frame is cut to the time left, so every schedule thrusts for the same 1.5
            // s. The margin of 1e-6 keeps a rounding remainder from causing one more tiny frame.
            while (engine->time().gameTime - start < thrustFor - 1e-6) {
                const double left = thrustFor - (engine->time().gameTime - start);
                // With a hitch of 0.1 s, ordinary frames run until they add up to 0.5 s, then one
                // long frame is taken and the count starts again at 0.
                double dt = f.hitch > 0 && sinceHitch >= 0.5 ? f.hitch : f.frame;
                sinceHitch = dt == f.hitch ? 0 : sinceHitch + dt;
                engine->frame(dt < left ? dt : left);
            }
            const float climb = position().y - fromY;
            if (reference == 0) reference = climb;
            EXPECT_NEAR(climb, reference, reference * 0.05f) << f.what << (touch ? ", touch" : ", Space");
            engine->input().injectKey(eng::Key::Space, false);
            // Both Space and the touch are released whichever was used, so neither is still held
            // when the next game loads.
            engine->input().injectTouchUp(0, finger);
            frames(1);
        }
    }
    EXPECT_GT(reference, 2.f) << "a held thrust climbs";
}

// Only buttons take touches away from the touch surface: a thumb on the
// fuel gauge, the cube badge or a score still thrusts and steers.
TEST_F(Controls, TheHudOutsideItsButtonsFliesAndSteersLikeOpenScreen) {
    for (const char* spot : {"Fuel Back", "Fuel Slider", "Fuel Icon", "Cube Badge", "Score", "HighScore"}) {
        loadGame();
        frames(30);
        eng::GameObject* o = scene().find(spot);
        ASSERT_TRUE(o) << spot;
        // The touches go to the middle of the HUD element itself, so they only reach the flight
        // controls if the element lets them through.
        const eng::Vec2 at = screenCentre(*o);
        tapAt(at);
        engine->input().injectTouchDown(0, at);
        frames(5);
        EXPECT_TRUE(player().fireActive) << "tap, then hold on " << spot;
        const float before = angle();
        // The finger that holds the thrust also steers here: one touch does both.
        engine->input().injectTouchMove(0, at + eng::Vec2{40, 0});
        frames(1);
        EXPECT_NE(angle(), before) << "drag on " << spot;
        engine->input().injectTouchUp(0, at + eng::Vec2{40, 0});
        frames(1);
    }
}

// --- drag steering --------------------------------------------------------------

struct DragCase {
    const char* what;
    // Multiplies the turn: 1 and -1 give opposite directions and 0 gives none.
    int clockwise;
    std::vector<eng::Vec2> moves; // one per finger, pixels
    float turnPixels;             // expected turn, in pixels of horizontal drag
};

void PrintTo(const DragCase& c, std::ostream* os) { *os << c.what; }

// The expected turn is the mean of the horizontal moves: 20 and 40 give 30, 20 and -20 give 0. The
// vertical parts, such as the 10 in the last row, do not enter into it.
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
    // Places finger 0 at x = 300 and finger 1 at x = 500, both at the same height.
    auto at = [](size_t i) { return eng::Vec2{300.f + 200.f * static_cast<float>(i), 900}; };
    for (size_t i = 0; i < c.moves.size(); ++i)
        in.injectTouchDown(static_cast<int>(i), at(i));
    // The press gets a frame of its own, so `before` is the angle with the fingers down but not
    // yet moved.
    frames(1);
    const float before = angle();
    for (size_t i = 0; i < c.moves.size(); ++i)
        in.injectTouchMove(static_cast<int>(i), at(i) + c.moves[i]);
    frames(1);
    // Uses the same tuning value as the game's data, so retuning the speed does not break the
    // test.
    const float expected = c.turnPixels * scenes::tuning::rocket.rotationSpeed;
    // turnedBy() keeps the difference right across the wrap: from 350 to 10 degrees it gives 20,
    // not -340.
    EXPECT_NEAR(turnedBy(before, angle()), expected, 1e-3f);
    EXPECT_EQ(body().angularVelocity(), 0.f) << "steering sets the angle, not a spin";
    for (size_t i = 0; i < c.moves.size(); ++i)
        in.injectTouchUp(static_cast<int>(i), at(i) + c.moves[i]);
    frames(2);
    EXPECT_NEAR(turnedBy(before, angle()), expected, 1e-3f) << "the turn stays";
}

INSTANTIATE_TEST_SUITE_P(Drags, DragSteering, ::testing::ValuesIn(kDragCases));

// A drag to the right turns the nose to the right (clockwise, the angle
// falls) on a first launch and once the first save holds the default setting.
TEST_F(Controls, ADragToTheRightTurnsTheNoseRightWithOrWithoutASave) {
    // The run without a save must come first, because the second run writes one and loads the game
    // with it.
    for (bool withSave : {false, true}) {
        if (withSave) {
            ASSERT_TRUE(game::SaveSystem::SaveData(game::GameData{}));
        }
        loadGame();
        frames(5);
        const eng::Vec2 finger{540, 1300};
        engine->input().injectTouchDown(0, finger);
        frames(1);
        const float before = angle();
        engine->input().injectTouchMove(0, finger + eng::Vec2{40, 0});
        frames(1);
        // A negative difference is a clockwise turn. The bound of 5 degrees for 40 pixels also
        // rules out a turn too small to matter.
        EXPECT_LT(turnedBy(before, angle()), -5.f) << (withSave ? "after the first save" : "first launch");
        engine->input().injectTouchUp(0, finger + eng::Vec2{40, 0});
        frames(1);
    }
}

TEST_F(Controls, ADragThatBeganBeforeAPauseTurnsNothingWhilePaused) {
    loadGame();
    frames(5);
    eng::Vec2 finger{540, 1300};
    engine->input().injectTouchDown(0, finger);
    frames(1);
    gm().PauseGameSwitch();
    const float atPause = angle();
    // The finger travels 150 pixels during the pause, and the angle must stay exactly as it was.
    for (int i = 0; i < 5; ++i) {
        finger.x += 30;
        engine->input().injectTouchMove(0, finger);
        frames(1);
    }
    EXPECT_EQ(angle(), atPause);
    gm().PauseGameSwitch();
    // The finger has not been lifted since before the pause, so this move continues the old touch
    // rather than starting a new drag.
    finger.x += 30;
    engine->input().injectTouchMove(0, finger);
    frames(1);
    EXPECT_NE(angle(), atPause) << "the same drag turns again once resumed";
}

TEST_F(Controls, DragSteeringWithoutACameraSaysSoAndDoesNotTurn) {
    loadRig();
    scene().destroy(*scene().find("Main Camera"));
    frames(1);
    // The capture starts only after the camera is gone and a frame has passed, so the message must
    // come from the touch and not from the removal.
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
    // Switching negates the factor and setting ignores what was there: "fS" from 1 goes to -1 and
    // back to 1, and "t" from -1 gives 1.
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
        // Both keys are written for every case, so the row with neither key also states that they
        // are up.
        engine->input().injectKey(eng::Key::A, c.a);
        engine->input().injectKey(eng::Key::D, c.d);
        // These frames let the keys take effect before measuring starts, so the first recorded
        // step is already a full one.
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
            // Each step is compared with the first one, so a turn that speeds up while the key is
            // held fails even if its direction is right.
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
    // Read one frame after the release, so the last push is already included and the speed must
    // then hold for ten more frames.
    const float speed = body().velocity().y;
    frames(10);
    EXPECT_FALSE(player().fireActive);
    EXPECT_NEAR(body().velocity().y, speed, 0.05f) << "coasting";
}

} // namespace
