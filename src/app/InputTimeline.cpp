/*
 * Reads a JSON list of timed input events and replays them into the engine as the clock passes
 * their times. load() reads the file and hands its text to parse(), which checks each event
 * through readEvent() and sorts the result by time. applyDue() then walks the sorted list with
 * next_, which only moves forward, so an event is applied once. One bad event refuses the whole
 * timeline, with a message built up on the way out: readEvent's phrase, then the event's index,
 * then the file's path.
 */
#include "app/InputTimeline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/storage/WholeFile.h"

namespace app {
namespace {

using Kind = TimelineEvent::Kind;

// Far beyond any screen, yet a sum of a few of them stays a sane float.
constexpr double kMaxCoordinate = 1e6;
// The limits of int, held in 64 bits so that an id can be compared before it is narrowed.
constexpr std::int64_t kMinTouchId = std::numeric_limits<int>::min();
constexpr std::int64_t kMaxTouchId = std::numeric_limits<int>::max();

bool fitsTouchId(const nlohmann::json& id) {
    // Unsigned values are tested first: read as a signed 64-bit number, 18446744073709551615 would
    // turn into -1 and pass. A number written as 1.0 is stored as a float and is refused below.
    if (id.is_number_unsigned()) return id.get<std::uint64_t>() <= std::uint64_t(kMaxTouchId);
    if (!id.is_number_integer()) return false;
    const std::int64_t v = id.get<std::int64_t>();
    return v >= kMinTouchId && v <= kMaxTouchId;
}

// Built on the first call and shared afterwards. Names match exactly, so "space" is unknown while
// "Space" is found.
const std::map<std::string, eng::Key>& keyNames() {
    static const std::map<std::string, eng::Key> names = {
        {"Space", eng::Key::Space}, {"A", eng::Key::A},           {"D", eng::Key::D},
        {"R", eng::Key::R},         {"Escape", eng::Key::Escape}, {"Return", eng::Key::Return},
        {"Left", eng::Key::Left},   {"Right", eng::Key::Right},   {"Up", eng::Key::Up},
        {"Down", eng::Key::Down},   {"F3", eng::Key::F3},
    };
    return names;
}

// Fills `e` and returns true, or sets `why` to a phrase that completes "event 3 ..." and returns
// false; the comma in those returns assigns the phrase first. The kinds are tried in the order
// key, touch, app, and the first one present decides, so an object with both "key" and "touch" is
// a key event. After a failure `e` may be half filled and must be dropped.
bool readEvent(const nlohmann::json& j, TimelineEvent& e, std::string& why) {
    if (!j.is_object()) return why = "is not an object", false;
    if (!j.contains("t") || !j["t"].is_number()) return why = "needs a number \"t\" (seconds)", false;
    e.time = j["t"].get<double>();
    // Negated so that a NaN is refused as well; the sort by time needs values that compare
    // consistently.
    if (!(e.time >= 0)) return why = "has a negative time", false;
    if (!std::isfinite(e.time)) return why = "has a time that is not a finite number", false;

    if (j.contains("key")) {
        if (!j["key"].is_string()) return why = "has a \"key\" that is not a string", false;
        auto it = keyNames().find(j["key"].get<std::string>());
        if (it == keyNames().end()) return why = "names an unknown key '" + j["key"].get<std::string>() + "'", false;
        if (!j.contains("down") || !j["down"].is_boolean()) return why = "needs a boolean \"down\"", false;
        e.kind = Kind::Key;
        e.key = it->second;
        e.down = j["down"].get<bool>();
        return true;
    }
    if (j.contains("touch")) {
        static const std::map<std::string, Kind> actions = {
            {"down", Kind::TouchDown}, {"move", Kind::TouchMove}, {"up", Kind::TouchUp}};
        // A value that is not a string is treated as an unknown action, because get<std::string>()
        // would throw on it.
        auto it = j["touch"].is_string() ? actions.find(j["touch"].get<std::string>()) : actions.end();
        if (it == actions.end()) return why = "needs \"touch\" to be \"down\", \"move\" or \"up\"", false;
        if (!j.contains("x") || !j["x"].is_number() || !j.contains("y") || !j["y"].is_number())
            return why = "needs numbers \"x\" and \"y\" (pixels)", false;
        // No "id" means finger 0; one that is there must be a whole number
        // that fits, or the events of two fingers would silently merge.
        if (j.contains("id") && !fitsTouchId(j["id"]))
            return why = "has an \"id\" that is not a whole number from " + std::to_string(kMinTouchId) + " to " +
                         std::to_string(kMaxTouchId),
                   false;
        const double x = j["x"].get<double>(), y = j["y"].get<double>();
        // Tested as doubles, before the conversion to float. Both limits are allowed, and the
        // negated form refuses NaN too.
        if (!(std::fabs(x) <= kMaxCoordinate && std::fabs(y) <= kMaxCoordinate))
            return why = "has \"x\" or \"y\" outside -" + std::to_string(int(kMaxCoordinate)) + " to " +
                         std::to_string(int(kMaxCoordinate)) + " pixels",
                   false;
        e.kind = it->second;
        // fitsTouchId() has already held the id to int's range, so the narrowing keeps its value.
        e.touchId = j.contains("id") ? j["id"].get<int>() : 0;
        e.position = {float(x), float(y)};
        return true;
    }
    if (j.contains("app")) {
        static const std::map<std::string, Kind> actions = {{"pause", Kind::AppPause},
                                                            {"resume", Kind::AppResume},
                                                            {"focus-lost", Kind::FocusLost},
                                                            {"focus-gained", Kind::FocusGained},
                                                            {"quit", Kind::Quit}};
        auto it = j["app"].is_string() ? actions.find(j["app"].get<std::string>()) : actions.end();
        if (it == actions.end())
            return why = "needs \"app\" to be pause, resume, focus-lost, focus-gained or quit", false;
        e.kind = it->second;
        return true;
    }
    return why = "is neither a key, a touch nor an app event", false;
}

} // namespace

std::optional<InputTimeline> InputTimeline::load(const std::string& path, std::string& error) {
    const eng::FileReadResult file = eng::WholeFile::read(path, kMaxFileBytes);
    switch (file.status) {
    case eng::FileReadStatus::NotFound:
    case eng::FileReadStatus::Failed:
        error = "cannot read input file '" + path + "': " + file.error;
        return std::nullopt;
    case eng::FileReadStatus::TooLarge:
        error = "input file '" + path + "' is larger than " + std::to_string(kMaxFileBytes) + " bytes";
        return std::nullopt;
    case eng::FileReadStatus::Ok:
        break;
    }
    auto timeline = parse(std::string(file.bytes.begin(), file.bytes.end()), error);
    if (!timeline) error = "input file '" + path + "': " + error;
    return timeline;
}

std::optional<InputTimeline> InputTimeline::parse(const std::string& text, std::string& error) {
    // With exceptions turned off, malformed text gives a discarded value, tested next, instead of
    // a throw.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    // The assignment takes its own copy of the array before the object that holds it is replaced.
    // An object without "events" stays an object and fails the array test.
    if (doc.is_object() && doc.contains("events")) doc = doc["events"];
    if (!doc.is_array()) {
        error = "expected an array of events";
        return std::nullopt;
    }
    InputTimeline timeline;
    for (size_t i = 0; i < doc.size(); ++i) {
        TimelineEvent e;
        std::string why;
        if (!readEvent(doc[i], e, why)) {
            // The index counts from 0 in file order, as sorting comes later.
            error = "event " + std::to_string(i) + " " + why;
            return std::nullopt;
        }
        timeline.events_.push_back(e);
    }
    // Stable, so events with equal times keep their file order: a touch "down" and "up" both at
    // 1.0 still arrive in that order.
    std::stable_sort(timeline.events_.begin(), timeline.events_.end(),
                     [](const TimelineEvent& a, const TimelineEvent& b) { return a.time < b.time; });
    return timeline;
}

// Applies the whole backlog when several events have fallen due since the last call. A `now`
// earlier than the next event's time applies nothing.
void InputTimeline::applyDue(double now, eng::Engine& engine, eng::Vec2 scale) {
    eng::Input& in = engine.input();
    // With a scale of {0.5, 0.5}, a touch written at (270, 700) arrives at (135, 350).
    auto shown = [scale](const TimelineEvent& e) { return eng::Vec2{e.position.x * scale.x, e.position.y * scale.y}; };
    // The small tolerance absorbs rounding in a clock summed from frame steps: ten steps of 0.1
    // add up to 0.9999999999999999, which must still reach an event at 1.0.
    while (next_ < events_.size() && events_[next_].time <= now + 1e-9) {
        const TimelineEvent& e = events_[next_++];
        switch (e.kind) {
        case Kind::Key:
            in.injectKey(e.key, e.down);
            break;
        case Kind::TouchDown:
            in.injectTouchDown(e.touchId, shown(e));
            break;
        case Kind::TouchMove:
            in.injectTouchMove(e.touchId, shown(e));
            break;
        case Kind::TouchUp:
            in.injectTouchUp(e.touchId, shown(e));
            break;
        case Kind::AppPause:
            engine.notifyPause(true);
            break;
        case Kind::AppResume:
            engine.notifyPause(false);
            break;
        case Kind::FocusLost:
            engine.notifyFocus(false);
            break;
        case Kind::FocusGained:
            engine.notifyFocus(true);
            break;
        case Kind::Quit:
            // The loop goes on after a quit request, so later events that are also due are still
            // applied.
            engine.requestQuit();
            break;
        }
    }
}

} // namespace app
