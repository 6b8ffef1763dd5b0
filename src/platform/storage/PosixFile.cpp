/*
 * Wraps open and write so that a signal arriving midway does not surface as a failure.
 */
#include "platform/storage/PosixFile.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace eng::posix {

int openRetrying(const char* path, int flags, mode_t mode) {
    int fd;
    do
        fd = ::open(path, flags, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

bool writeAll(int fd, const void* data, std::size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // After a short write, say 4096 of 10000 bytes, the next pass writes the remaining 5904.
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace eng::posix
