/*
 * Gathers work under a lock and runs it with the lock released, so running work can post more
 * without deadlocking.
 */
#include "platform/core/MainThreadQueue.h"

namespace eng {

void MainThreadQueue::post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
}

void MainThreadQueue::drain() {
    {
        std::lock_guard lock(mutex_);
        if (pending_.empty()) return;
        // Swapping lets both lists keep their storage for later batches.
        running_.swap(pending_);
    }
    for (auto& work : running_)
        work();
    running_.clear();
}

bool MainThreadQueue::empty() const {
    std::lock_guard lock(mutex_);
    return pending_.empty();
}

} // namespace eng
