#pragma once
// Small POSIX file helpers shared by the storage and the event log: calls
// that retry when a signal interrupts them.
#include <cstddef>
#include <sys/types.h>

namespace eng::posix {

// open(2), retried on EINTR; -1 with errno set on failure.
int openRetrying(const char* path, int flags, mode_t mode = 0);
// Writes all `size` bytes, retrying short writes; false with errno set on failure.
bool writeAll(int fd, const void* data, std::size_t size);

} // namespace eng::posix
