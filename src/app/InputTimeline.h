#pragma once
// A timeline of input events read from a JSON file, applied as if a player
// made them. Times are seconds on the run's frame clock (unscaled, so a pause
// does not hold the timeline up). The file is an array of events, or an object
// with an "events" array:
//   {"t": 0.5, "key": "Space", "down": true}
//   {"t": 1.0, "touch": "down", "id": 0, "x": 270, "y": 700}   (pixels, y down)
//   {"t": 1.2, "touch": "move", "id": 0, "x": 300, "y": 700}
//   {"t": 1.4, "touch": "up",   "id": 0, "x": 300, "y": 700}
//   {"t": 2.0, "app": "pause"}   (also "resume", "focus-lost", "focus-gained", "quit")
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/math/Math.h"

namespace eng {
class Engine;
}

namespace app {

struct TimelineEvent {
    enum class Kind { Key, TouchDown, TouchMove, TouchUp, AppPause, AppResume, FocusLost, FocusGained, Quit };
    double time = 0;
    Kind kind = Kind::Key;
    eng::Key key = eng::Key::Space;
    bool down = false;
    int touchId = 0;
    eng::Vec2 position;
};

class InputTimeline {
public:
    // A timeline file larger than this is refused rather than read (hours of
    // recorded input stay well below it).
    static constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;

    // Parses the file; on failure returns nothing and sets `error` to a message
    // that names the event and the problem.
    static std::optional<InputTimeline> load(const std::string& path, std::string& error);
    static std::optional<InputTimeline> parse(const std::string& text, std::string& error);

    // Applies every event due at or before `now`, in time order. Touch
    // positions are pixels of the window asked for; `scale` maps them onto the
    // window that opened (smaller on a small screen, larger on a dense one).
    void applyDue(double now, eng::Engine& engine, eng::Vec2 scale = {1, 1});
    bool finished() const { return next_ >= events_.size(); }
    const std::vector<TimelineEvent>& events() const { return events_; }

private:
    std::vector<TimelineEvent> events_;
    size_t next_ = 0;
};

} // namespace app
