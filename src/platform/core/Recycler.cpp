#include "platform/core/Recycler.h"

#include <array>
#include <bit>
#include <mutex>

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

constexpr std::size_t kSmallest = 16; // room for the free-list link, and malloc's alignment
constexpr int kClasses = 17;          // 16 bytes .. 1 MB; larger blocks go straight to the heap
constexpr std::size_t kLargest = kSmallest << (kClasses - 1);

struct FreeBlock {
    FreeBlock* next;
};

struct Lists {
    std::mutex lock; // components may be made off the main thread (loading, tests)
    std::array<FreeBlock*, kClasses> heads{};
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
        if (FreeBlock* b = l.heads[static_cast<std::size_t>(c)]) {
            markWaiting(b, size, false);
            l.heads[static_cast<std::size_t>(c)] = b->next;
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
    auto* b = static_cast<FreeBlock*>(block);
    b->next = l.heads[static_cast<std::size_t>(c)];
    l.heads[static_cast<std::size_t>(c)] = b;
    markWaiting(b, kSmallest << c, true);
}

} // namespace eng::recycler
