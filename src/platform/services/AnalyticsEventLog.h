#pragma once
// The local analytics service's durable event log: one JSON object per line,
// appended and flushed to disk before record returns, so a crash right after
// an event keeps it. Readable by a person (`tail -f`).
#include <cstddef>
#include <string>

namespace eng {

class AnalyticsEventLog {
public:
    static constexpr const char* kFileName = "/analytics-events.jsonl";
    // A log that has grown past this is moved aside (one older generation kept).
    static constexpr std::size_t kRotateBytes = 4 * 1024 * 1024;

    // The file under the current data directory.
    static std::string path();
    // The older generation, kept after rotation.
    static std::string previousPath();

    // Appends `line` and a line break. A failure is logged as an error once,
    // until a later append succeeds; it never reaches the caller otherwise.
    void append(const std::string& line);

private:
    bool failing_ = false;
};

} // namespace eng
