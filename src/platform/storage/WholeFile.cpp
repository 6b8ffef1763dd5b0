#include "platform/storage/WholeFile.h"

#include "platform/core/Log.h"
#include "platform/storage/PosixFile.h"
#include "platform/storage/WriteThrough.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {
namespace {

std::string lastError() { return std::strerror(errno); }

std::string directoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool fail(const std::string& path, const std::string& step, const std::string& why) {
    Log::error("Cannot save " + path + ": " + step + " failed (" + why + "); the previous file is kept.");
    return false;
}

} // namespace

FileReadResult WholeFile::read(const std::string& path, std::size_t maxBytes) {
    FileReadResult result;
    const int fd = posix::openRetrying(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.status = errno == ENOENT ? FileReadStatus::NotFound : FileReadStatus::Failed;
        result.error = lastError();
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        result.error = lastError();
    } else if (!S_ISREG(info.st_mode)) {
        result.error = "not a regular file";
    } else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        result.status = FileReadStatus::TooLarge;
    } else {
        // The size may change under us: read to the end, but never past the limit.
        result.bytes.reserve(static_cast<std::size_t>(info.st_size));
        std::uint8_t chunk[16 * 1024];
        for (;;) {
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                result.error = lastError();
                result.bytes.clear();
                break;
            }
            if (n == 0) {
                result.status = FileReadStatus::Ok;
                break;
            }
            if (result.bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
                result.status = FileReadStatus::TooLarge;
                result.bytes.clear();
                break;
            }
            result.bytes.insert(result.bytes.end(), chunk, chunk + n);
        }
    }
    ::close(fd);
    return result;
}

std::string WholeFile::temporaryPathFor(const std::string& path) { return path + ".tmp-" + std::to_string(::getpid()); }

bool WholeFile::writeSafely(const std::string& path, std::span<const std::uint8_t> bytes) {
    const std::string temporary = temporaryPathFor(path);
    ::unlink(temporary.c_str()); // a leftover of an earlier crash
    const int fd = posix::openRetrying(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return fail(path, "creating " + temporary, lastError());

    std::string step, why;
    if (!posix::writeAll(fd, bytes.data(), bytes.size())) {
        step = "writing";
        why = lastError();
    } else if (::fsync(fd) != 0) {
        step = "flushing";
        why = lastError();
    }
    if (::close(fd) != 0 && step.empty()) {
        step = "closing";
        why = lastError();
    }
    if (!step.empty()) {
        ::unlink(temporary.c_str());
        return fail(path, step, why);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string renameError = lastError();
        ::unlink(temporary.c_str());
        return fail(path, "replacing", renameError);
    }

    // Make the rename itself durable. The new content is in place already, so
    // a failure here (some file systems cannot flush a directory) is only a warning.
    const std::string dir = directoryOf(path);
    const int dirFd = posix::openRetrying(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0 || ::fsync(dirFd) != 0)
        Log::warning("Saved " + path + " but could not flush " + dir + " (" + lastError() + ").");
    if (dirFd >= 0) ::close(dirFd);
    WriteThrough::written();
    return true;
}

bool WholeFile::writeSafely(const std::string& path, std::string_view text) {
    return writeSafely(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

} // namespace eng
