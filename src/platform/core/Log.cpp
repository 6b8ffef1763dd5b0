/*
 * Passes each line to the innermost capture, to stderr unless echo is off, and to the log file if
 * one is open. These settings sit in one state built on first use, so logging from another file's
 * static initialiser works.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace eng {
namespace {

struct LogState {
    bool echo = true;
    std::ofstream file;
    LogCapture* capture = nullptr;
};

LogState& state() {
    static LogState s;
    return s;
}

const char* prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "[info] ";
    case LogLevel::Warning:
        return "[warning] ";
    case LogLevel::Error:
        return "[error] ";
    }
    return "";
}

} // namespace

void Log::info(std::string_view text) { write(LogLevel::Info, text); }
void Log::warning(std::string_view text) { write(LogLevel::Warning, text); }
void Log::error(std::string_view text) { write(LogLevel::Error, text); }

void Log::write(LogLevel level, std::string_view text) {
    LogState& s = state();
    if (s.capture) s.capture->lines_.push_back({level, std::string(text)});
    if (s.echo) std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(text.size()), text.data());
    if (s.file.is_open()) {
        s.file << prefix(level) << text << '\n';
        s.file.flush();
    }
}

void Log::setFile(const std::string& path) {
    LogState& s = state();
    if (s.file.is_open()) s.file.close();
    if (path.empty()) return;
    std::error_code ec;
    // A failed file_size returns the largest value, which passes the size test, so ec must be
    // checked as well; a file that does not exist yet is then simply created by the open.
    if (std::filesystem::file_size(path, ec) > kMaxFileBytes && !ec) std::filesystem::rename(path, path + ".old", ec);
    s.file.open(path, std::ios::app);
}

void Log::setEcho(bool echo) { state().echo = echo; }

LogCapture::LogCapture() {
    outer_ = state().capture;
    state().capture = this;
}

// Captures must end in reverse order of creation for this to restore the right one.
LogCapture::~LogCapture() { state().capture = outer_; }

bool LogCapture::contains(std::string_view text) const { return count(text) > 0; }

// Counts lines, not occurrences: a line holding the text twice adds one.
int LogCapture::count(std::string_view text) const {
    int n = 0;
    for (const LogLine& line : lines_)
        if (line.text.find(text) != std::string::npos) ++n;
    return n;
}

} // namespace eng
