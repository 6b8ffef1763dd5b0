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
#include "platform/storage/WriteThrough.h"

namespace eng {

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
    const int fd = posix::openRetrying(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
    } else {
        // One write call per line keeps lines whole even with several writers.
        if (!posix::writeAll(fd, text.data(), text.size()) || ::fdatasync(fd) != 0) error = std::strerror(errno);
        if (::close(fd) != 0 && error.empty()) error = std::strerror(errno);
    }

    if (error.empty()) {
        failing_ = false;
        WriteThrough::written();
        return;
    }
    if (!failing_) Log::error("Analytics event log " + file + " could not be written: " + error);
    failing_ = true;
}

} // namespace eng
