#pragma once
// Work posted from any thread (service completions and events) and run on the
// main thread at the start of the next frame.
#include <functional>
#include <mutex>
#include <vector>

namespace eng {

class MainThreadQueue {
public:
    void post(std::function<void()> work);
    // Runs everything posted so far, in order; work posted meanwhile waits for the next drain.
    void drain();
    bool empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    std::vector<std::function<void()>> running_;
};

} // namespace eng
