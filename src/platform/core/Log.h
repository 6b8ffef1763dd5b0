#pragma once
// Three-level log. Lines go to stderr and to an optional log file; tests can
// capture them to assert on what the game reported.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void info(std::string_view text);
    static void warning(std::string_view text);
    static void error(std::string_view text);
    static void write(LogLevel level, std::string_view text);

    // Also append every line to this file (empty path: stop). Opened in append
    // mode; a file already past kMaxFileBytes is first moved to "<path>.old"
    // (replacing an older one), so a log kept across launches stays bounded.
    static void setFile(const std::string& path);
    static constexpr unsigned long kMaxFileBytes = 1024 * 1024;
    // When false, lines are not printed to stderr (the capture still sees them).
    static void setEcho(bool echo);
};

// Collects log lines while alive; captures nest, the innermost one sees every line.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    bool contains(std::string_view text) const;
    int count(std::string_view text) const;
    void clear() { lines_.clear(); }

private:
    friend class Log;
    std::vector<LogLine> lines_;
    LogCapture* outer_ = nullptr;
};

} // namespace eng
