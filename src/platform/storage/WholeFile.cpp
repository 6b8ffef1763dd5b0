#include "platform/storage/WholeFile.h"

#include "platform/core/Log.h"
#include "platform/storage/PosixFile.h"
#include "platform/storage/WriteThrough.h"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {
namespace {

// Must be called right after the failing call, before another one can overwrite errno.
std::string lastError() { return std::strerror(errno); }

// "a/b.json" gives "a", "/b.json" gives "/", and a bare "b.json" gives the current directory.
std::string directoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Returns false so that callers can log and leave in one statement. lstat does not follow links,
// so a dangling link at `path` also counts as a previous file.
bool fail(const std::string& path, const std::string& step, const std::string& why) {
    struct stat info {};
    const bool previous = ::lstat(path.c_str(), &info) == 0;
    Log::error("Cannot save " + path + ": " + step + " failed (" + why + ")" +
               (previous ? "; the previous file is kept." : "."));
    return false;
}

} // namespace

FileReadResult WholeFile::read(const std::string& path, std::size_t maxBytes) {
    FileReadResult result;
    // Non-blocking, so that a FIFO or a device in the file's place cannot hold
    // the game up in open(); its type is checked right after.
    const int fd = posix::openRetrying(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // ENOTDIR: a file stands where a folder of the path should be, so nothing is there.
        result.status = errno == ENOENT || errno == ENOTDIR ? FileReadStatus::NotFound : FileReadStatus::Failed;
        result.error = lastError();
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        result.error = lastError();
    } else if (!S_ISREG(info.st_mode)) {
        result.error = S_ISDIR(info.st_mode) ? "a directory, not a file" : "not a regular file";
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

// For process 42, "prefs.json" becomes "prefs.json.tmp-42". Staying in the same directory keeps
// both names on one file system, which rename needs.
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

// This process's own id counts as stale too, so call it only while no save of the same path is
// under way here.
void WholeFile::removeStaleTemporaryFiles(const std::string& path) {
    const std::string dir = directoryOf(path);
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole path is the file
    // name.
    const std::string prefix = path.substr(path.rfind('/') + 1) + ".tmp-";
    const auto now = std::filesystem::file_time_type::clock::now();
    std::error_code ec;
    int removed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        const std::string digits = name.substr(prefix.size());
        pid_t pid = 0;
        const auto [end, parsed] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
        // The rest of the name must be a positive number and nothing else: "tmp-12x" is left
        // alone. Zero and negative ids would make kill() address process groups.
        if (parsed != std::errc() || end != digits.data() + digits.size() || pid <= 0) continue;
        std::error_code timeError;
        const auto written = entry.last_write_time(timeError);
        const bool old = !timeError && now - written > std::chrono::minutes(5);
        // Signal 0 delivers nothing and only probes the id. A process that exists but may not be
        // signalled gives EPERM, so it does not count as gone. The age test covers an id that a
        // different process has since taken.
        const bool gone = ::kill(pid, 0) != 0 && errno == ESRCH;
        if ((pid == ::getpid() || gone || old) && entry.is_regular_file(timeError) &&
            ::unlink(entry.path().c_str()) == 0)
            ++removed;
    }
    if (removed > 0)
        Log::info("Removed " + std::to_string(removed) + " unfinished temporary file" + (removed > 1 ? "s" : "") +
                  " of " + path);
}

// With the suffix ".bad" the names tried are "x.bad", "x.bad-2" and so on to "x.bad-9". After a
// link the original is still at `path`; after the fallback rename it is not.
std::optional<std::string> WholeFile::keepAside(const std::string& path, const std::string& suffix) {
    constexpr int kNames = 9;
    for (int n = 1; n <= kNames; ++n) {
        const std::string aside = path + suffix + (n == 1 ? "" : "-" + std::to_string(n));
        if (n == kNames) ::unlink(aside.c_str()); // all taken: the last name is given up
        // A second name keeps the file in place until the save replaces it, so
        // a save that fails after this step loses nothing.
        if (::link(path.c_str(), aside.c_str()) == 0) return aside;
        if (errno == EEXIST) continue;
        // Directories and file systems without hard links: move it.
        struct stat info {};
        // link() may have failed for a reason other than a taken name, and rename would silently
        // overwrite an earlier copy.
        if (::lstat(aside.c_str(), &info) == 0) continue;
        if (::rename(path.c_str(), aside.c_str()) == 0) return aside;
        return std::nullopt;
    }
    // Reached when even the last name could not be freed, for example because a directory holds
    // it.
    return std::nullopt;
}

bool WholeFile::writeSafely(const std::string& path, std::string_view text) {
    return writeSafely(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

} // namespace eng
