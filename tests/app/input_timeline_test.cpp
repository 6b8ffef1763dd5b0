// Input timelines: what a valid file turns into, what a broken one is told,
// and events applied to the engine when they fall due.
#include <gtest/gtest.h>

#include <string>

#include "app/InputTimeline.h"
#include "platform/core/Engine.h"

namespace {

using Kind = app::TimelineEvent::Kind;

// The pause is listed first but has the latest time, 2.0, so it must come out last. The two
// touches share 1.0 and must stay down before up, or the finger would be lifted before it landed.
// This input wraps the array in an object with "events"; other tests pass a bare array.
TEST(InputTimeline, ReadsKeysTouchesAndAppEventsInTimeOrder) {
    std::string error;
    auto timeline = app::InputTimeline::parse(R"({"events": [
        {"t": 2.0, "app": "pause"},
        {"t": 0.5, "key": "Space", "down": true},
        {"t": 1.0, "touch": "down", "id": 2, "x": 270, "y": 700},
        {"t": 1.0, "touch": "up", "id": 2, "x": 300, "y": 710}
    ]})",
                                              error);
    ASSERT_TRUE(timeline) << error;
    const auto& e = timeline->events();
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].kind, Kind::Key);
    EXPECT_EQ(e[0].key, eng::Key::Space);
    EXPECT_TRUE(e[0].down);
    EXPECT_EQ(e[1].kind, Kind::TouchDown) << "events at the same time keep their order";
    EXPECT_EQ(e[1].touchId, 2);
    EXPECT_EQ(e[1].position, (eng::Vec2{270, 700}));
    EXPECT_EQ(e[2].kind, Kind::TouchUp);
    EXPECT_EQ(e[3].kind, Kind::AppPause);
}

TEST(InputTimeline, ABrokenTimelineNamesTheEventAndTheProblem) {
    struct Case {
        const char* text;
        const char* says;
    };
    // Event numbers count from 0, so the bad key in the second event is reported as event 1. The
    // id cases sit outside a 32-bit int: 4294967296 is 2^32 and would wrap to 0, -2147483649 is
    // one below the minimum, and 18446744073709551615 would turn into -1. A position of 1e39 fits
    // a double but not a float, while 1e400 overflows even a double, so the JSON parser itself
    // refuses it.
    const Case cases[] = {
        {"{nope", "not valid JSON"},
        {R"({"t": 1})", "expected an array of events"},
        {"[1]", "event 0 is not an object"},
        {R"([{"key": "Space", "down": true}])", "event 0 needs a number \"t\""},
        {R"([{"t": -1, "key": "Space", "down": true}])", "event 0 has a negative time"},
        {R"([{"t": 0, "key": "Space", "down": true}, {"t": 1, "key": "Q", "down": true}])",
         "event 1 names an unknown key 'Q'"},
        {R"([{"t": 1, "key": "Space"}])", "event 0 needs a boolean \"down\""},
        {R"([{"t": 1, "touch": "press", "x": 1, "y": 2}])", "event 0 needs \"touch\" to be"},
        {R"([{"t": 1, "touch": "down", "x": 1}])", "event 0 needs numbers \"x\" and \"y\""},
        {R"([{"t": 1, "touch": "down", "id": "one", "x": 1, "y": 2}])", "event 0 has an \"id\""},
        {R"([{"t": 1, "touch": "down", "id": 1.5, "x": 1, "y": 2}])", "event 0 has an \"id\""},
        {R"([{"t": 1, "touch": "down", "id": 4294967296, "x": 1, "y": 2}])", "event 0 has an \"id\""},
        {R"([{"t": 1, "touch": "down", "id": -2147483649, "x": 1, "y": 2}])", "event 0 has an \"id\""},
        {R"([{"t": 1, "touch": "down", "id": 18446744073709551615, "x": 1, "y": 2}])", "event 0 has an \"id\""},
        {R"([{"t": 1, "touch": "down", "x": 1e39, "y": 2}])", "event 0 has \"x\" or \"y\" outside"},
        {R"([{"t": 1, "touch": "move", "x": 0, "y": -1e300}])", "event 0 has \"x\" or \"y\" outside"},
        {R"([{"t": 1e400, "key": "Space", "down": true}])", "not valid JSON"},
        {R"([{"t": 1, "app": "sleep"}])", "event 0 needs \"app\" to be"},
        {R"([{"t": 1}])", "event 0 is neither a key, a touch nor an app event"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that a message from an earlier case cannot satisfy this one.
        std::string error;
        EXPECT_FALSE(app::InputTimeline::parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.text << ": got \"" << error << '"';
    }
}

TEST(InputTimeline, AMissingFileIsNamed) {
    std::string error;
    EXPECT_FALSE(app::InputTimeline::load("/nonexistent/timeline.json", error));
    EXPECT_NE(error.find("/nonexistent/timeline.json"), std::string::npos) << error;
}

// The time passed in is the total elapsed time, not a step, and what has been applied is not
// applied again. The call at 0.4 does nothing, the one at 1.0 applies the key press from 0.5 and
// the touch due at exactly 1.0, and the one at 2.0 applies the release from 1.5.
TEST(InputTimeline, AppliesWhatIsDueAndNothingLater) {
    std::string error;
    auto timeline = app::InputTimeline::parse(R"([
        {"t": 0.5, "key": "Space", "down": true},
        {"t": 1.0, "touch": "down", "id": 0, "x": 10, "y": 20},
        {"t": 1.5, "key": "Space", "down": false}
    ])",
                                              error);
    ASSERT_TRUE(timeline) << error;
    eng::Engine engine;
    timeline->applyDue(0.4, engine);
    EXPECT_FALSE(engine.input().held(eng::Key::Space));
    timeline->applyDue(1.0, engine);
    EXPECT_TRUE(engine.input().held(eng::Key::Space));
    EXPECT_EQ(engine.input().activeTouchCount(), 1);
    // The release at 1.5 is still waiting, so the timeline is not finished although two of its
    // three events are done.
    EXPECT_FALSE(timeline->finished());
    timeline->applyDue(2.0, engine);
    EXPECT_FALSE(engine.input().held(eng::Key::Space));
    EXPECT_TRUE(timeline->finished());
}

// A window that opened at half the asked size (a small screen) gets the
// touches at half the position, so they hit what they hit at full size.
TEST(InputTimeline, TouchesFollowTheWindowThatOpened) {
    std::string error;
    auto timeline = app::InputTimeline::parse(R"([{"t": 0, "touch": "down", "id": 3, "x": 270, "y": 660}])", error);
    ASSERT_TRUE(timeline) << error;
    eng::Engine engine;
    // The last argument scales positions per axis: 270 * 450 / 540 = 225 and 660 * 800 / 960 =
    // 550. The factors are not exact in float, hence the tolerance in the checks.
    timeline->applyDue(0, engine, {450.f / 540.f, 800.f / 960.f});
    ASSERT_EQ(engine.input().currentTouches().size(), 1u);
    EXPECT_NEAR(engine.input().currentTouches()[0].position.x, 225, 1e-3);
    EXPECT_NEAR(engine.input().currentTouches()[0].position.y, 550, 1e-3);
}

} // namespace
