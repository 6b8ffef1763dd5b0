#include "platform/core/Recycler.h"

#include <array>
#include <bit>
#include <mutex>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define SKYHOP_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SKYHOP_ASAN 1
#endif
#endif
#ifdef SKYHOP_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace eng::recycler {
namespace {

constexpr std::size_t kSmallest = 16; // malloc's alignment
constexpr int kClasses = 17;          // 16 bytes .. 1 MB; larger blocks go straight to the heap
constexpr std::size_t kLargest = kSmallest << (kClasses - 1);

struct Lists {
    std::mutex lock; // components may be made off the main thread (loading, tests)
    // Kept outside the blocks, which the address sanitizer may hide entirely
    // (and whose leak check would not follow links inside hidden memory).
    std::array<std::vector<void*>, kClasses> waiting;
};

Lists& lists() {
    // Never destroyed: blocks given back during static destruction still find it.
    static Lists* l = new Lists;
    return *l;
}

int classOf(std::size_t bytes) {
    std::size_t size = std::bit_ceil(bytes < kSmallest ? kSmallest : bytes);
    return std::countr_zero(size) - std::countr_zero(kSmallest);
}

// A waiting block reads as freed memory to the address sanitizer, so a use
// after destroy is still caught.
void markWaiting(void* block, std::size_t size, bool waiting) {
#ifdef SKYHOP_ASAN
    if (waiting)
        ASAN_POISON_MEMORY_REGION(block, size);
    else
        ASAN_UNPOISON_MEMORY_REGION(block, size);
#else
    (void)block, (void)size, (void)waiting;
#endif
}

} // namespace

void* take(std::size_t bytes) {
    if (bytes > kLargest) return ::operator new(bytes);
    int c = classOf(bytes);
    std::size_t size = kSmallest << c;
    {
        Lists& l = lists();
        std::lock_guard<std::mutex> guard(l.lock);
        std::vector<void*>& waiting = l.waiting[static_cast<std::size_t>(c)];
        if (!waiting.empty()) {
            void* b = waiting.back();
            waiting.pop_back();
            markWaiting(b, size, false);
            return b;
        }
    }
    return ::operator new(size);
}

void give(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    if (bytes > kLargest) {
        ::operator delete(block);
        return;
    }
    int c = classOf(bytes);
    Lists& l = lists();
    std::lock_guard<std::mutex> guard(l.lock);
    try {
        l.waiting[static_cast<std::size_t>(c)].push_back(block); // grows only with a new peak of waiting blocks
    } catch (const std::bad_alloc&) {
        ::operator delete(block);
        return;
    }
    markWaiting(block, kSmallest << c, true);
}

} // namespace eng::recycler
