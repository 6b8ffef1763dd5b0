#include "platform/services/AnalyticsEventLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/PosixFile.h"

namespace eng {
namespace {

// The length of the file up to and including its last line break: what is
// after it is a line that a write cut short left behind.
off_t endOfLastWholeLine(int fd, off_t size) {
    char chunk[4096];
    off_t end = size;
    while (end > 0) {
        const off_t start = end > off_t(sizeof chunk) ? end - off_t(sizeof chunk) : 0;
        const ssize_t n = ::pread(fd, chunk, static_cast<std::size_t>(end - start), start);
        if (n <= 0) return size; // cannot tell: leave the file as it is
        for (ssize_t i = n - 1; i >= 0; --i)
            if (chunk[i] == '\n') return start + i + 1;
        end = start;
    }
    return 0;
}

} // namespace

std::string AnalyticsEventLog::path() { return DataDirectory::get() + kFileName; }

std::string AnalyticsEventLog::previousPath() { return path() + ".1"; }

void AnalyticsEventLog::append(const std::string& line) {
    const std::string file = path();
    struct stat info {};
    if (::stat(file.c_str(), &info) == 0 && static_cast<std::size_t>(info.st_size) > kRotateBytes)
        std::rename(file.c_str(), previousPath().c_str());

    std::string text = line;
    text += '\n';
    std::string error;
    const int fd = posix::openRetrying(file.c_str(), O_RDWR | O_CREAT | O_APPEND | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
    } else if (::fstat(fd, &info) != 0) {
        error = std::strerror(errno);
        ::close(fd);
    } else if (!S_ISREG(info.st_mode)) {
        error = "not a regular file";
        ::close(fd);
    } else {
        // A line cut short earlier (a crash in the write) goes, so that every
        // line stays one JSON object.
        off_t end = info.st_size;
        const off_t whole = endOfLastWholeLine(fd, end);
        if (whole < end && ::ftruncate(fd, whole) == 0) {
            Log::warning("Analytics event log " + file + " ended in a cut line; removed it");
            end = whole;
        }
        // One write call per line keeps lines whole even with several writers;
        // a write cut short (a full disk) is taken back to the last whole line.
        if (!posix::writeAll(fd, text.data(), text.size())) {
            error = std::strerror(errno);
            if (::ftruncate(fd, end) != 0) error += "; the cut line stays until the next event";
        } else if (::fdatasync(fd) != 0) {
            error = std::strerror(errno);
        }
        if (::close(fd) != 0 && error.empty()) error = std::strerror(errno);
    }

    if (error.empty()) {
        failing_ = false;
        return;
    }
    if (!failing_) Log::error("Analytics event log " + file + " could not be written: " + error);
    failing_ = true;
}

} // namespace eng
