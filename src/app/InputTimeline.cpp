#include "app/InputTimeline.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"

namespace app {
namespace {

using Kind = TimelineEvent::Kind;

const std::map<std::string, eng::Key>& keyNames() {
    static const std::map<std::string, eng::Key> names = {
        {"Space", eng::Key::Space}, {"A", eng::Key::A},           {"D", eng::Key::D},
        {"R", eng::Key::R},         {"Escape", eng::Key::Escape}, {"Return", eng::Key::Return},
        {"Left", eng::Key::Left},   {"Right", eng::Key::Right},   {"Up", eng::Key::Up},
        {"Down", eng::Key::Down},   {"F3", eng::Key::F3},
    };
    return names;
}

bool readEvent(const nlohmann::json& j, TimelineEvent& e, std::string& why) {
    if (!j.is_object()) return why = "is not an object", false;
    if (!j.contains("t") || !j["t"].is_number()) return why = "needs a number \"t\" (seconds)", false;
    e.time = j["t"].get<double>();
    if (!(e.time >= 0)) return why = "has a negative time", false;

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
        auto it = j["touch"].is_string() ? actions.find(j["touch"].get<std::string>()) : actions.end();
        if (it == actions.end()) return why = "needs \"touch\" to be \"down\", \"move\" or \"up\"", false;
        if (!j.contains("x") || !j["x"].is_number() || !j.contains("y") || !j["y"].is_number())
            return why = "needs numbers \"x\" and \"y\" (pixels)", false;
        // No "id" means finger 0; one that is there must be a whole number, or
        // the events of two fingers would silently merge into finger 0.
        if (j.contains("id") && !j["id"].is_number_integer())
            return why = "has an \"id\" that is not a whole number", false;
        e.kind = it->second;
        e.touchId = j.contains("id") ? j["id"].get<int>() : 0;
        e.position = {j["x"].get<float>(), j["y"].get<float>()};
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
    std::ifstream in(path);
    if (!in) {
        error = "cannot read input file '" + path + "'";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto timeline = parse(text.str(), error);
    if (!timeline) error = "input file '" + path + "': " + error;
    return timeline;
}

std::optional<InputTimeline> InputTimeline::parse(const std::string& text, std::string& error) {
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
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
            error = "event " + std::to_string(i) + " " + why;
            return std::nullopt;
        }
        timeline.events_.push_back(e);
    }
    std::stable_sort(timeline.events_.begin(), timeline.events_.end(),
                     [](const TimelineEvent& a, const TimelineEvent& b) { return a.time < b.time; });
    return timeline;
}

void InputTimeline::applyDue(double now, eng::Engine& engine) {
    eng::Input& in = engine.input();
    while (next_ < events_.size() && events_[next_].time <= now + 1e-9) {
        const TimelineEvent& e = events_[next_++];
        switch (e.kind) {
        case Kind::Key: in.injectKey(e.key, e.down); break;
        case Kind::TouchDown: in.injectTouchDown(e.touchId, e.position); break;
        case Kind::TouchMove: in.injectTouchMove(e.touchId, e.position); break;
        case Kind::TouchUp: in.injectTouchUp(e.touchId, e.position); break;
        case Kind::AppPause: engine.notifyPause(true); break;
        case Kind::AppResume: engine.notifyPause(false); break;
        case Kind::FocusLost: engine.notifyFocus(false); break;
        case Kind::FocusGained: engine.notifyFocus(true); break;
        case Kind::Quit: engine.requestQuit(); break;
        }
    }
}

} // namespace app
