#include "platform/core/Recycler.h"

#include <algorithm>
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
// Fresh blocks are cut from slabs of at least this size and this many blocks,
// so a new peak of live blocks rarely costs a heap allocation. Slabs of the
// classes up to kArenaClassLimit come from one arena made at the first
// request: the pages are only touched (and resident) once blocks are used.
constexpr std::size_t kSlabBytes = 64 * 1024;
constexpr std::size_t kSlabBlocks = 16;
constexpr std::size_t kArenaClassLimit = 64 * 1024;
constexpr std::size_t kWaitingRoom = 256; // free-list entries per class made at start

// Above the arena's classes a slab holds one block.
std::size_t slabBytes(std::size_t size) {
    return size > kArenaClassLimit ? size : std::max(kSlabBytes, size * kSlabBlocks);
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

struct Slab {
    char* next = nullptr;
    char* end = nullptr;
};

struct Lists {
    std::mutex lock; // components may be made off the main thread (loading, tests)
    // Kept outside the blocks, which the address sanitizer may hide entirely
    // (and whose leak check would not follow links inside hidden memory).
    std::array<std::vector<void*>, kClasses> waiting;
    std::array<Slab, kClasses> slabs;
    std::vector<void*> slabStarts; // keeps every slab reachable for the leak check

    Lists() {
        std::size_t arena = 0;
        for (std::size_t size = kSmallest; size <= kArenaClassLimit; size *= 2)
            arena += slabBytes(size);
        char* at = static_cast<char*>(::operator new(arena));
        markWaiting(at, arena, true);
        slabStarts.reserve(64);
        slabStarts.push_back(at);
        for (int c = 0; c < kClasses; ++c) {
            waiting[static_cast<std::size_t>(c)].reserve(kWaitingRoom);
            std::size_t size = kSmallest << c;
            if (size > kArenaClassLimit) continue;
            slabs[static_cast<std::size_t>(c)] = {at, at + slabBytes(size)};
            at += slabBytes(size);
        }
    }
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

// A block cut from the class's slab, starting a new slab when it is used up.
void* cut(Lists& l, int c, std::size_t size) {
    Slab& slab = l.slabs[static_cast<std::size_t>(c)];
    if (static_cast<std::size_t>(slab.end - slab.next) < size) {
        std::size_t bytes = slabBytes(size);
        char* start = static_cast<char*>(::operator new(bytes));
        try {
            l.slabStarts.push_back(start);
        } catch (const std::bad_alloc&) {
            ::operator delete(start);
            throw;
        }
        markWaiting(start, bytes, true);
        slab = {start, start + bytes};
    }
    void* b = slab.next;
    slab.next += size;
    return b;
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
        void* b = nullptr;
        if (!waiting.empty()) {
            b = waiting.back();
            waiting.pop_back();
        } else {
            b = cut(l, c, size);
        }
        markWaiting(b, size, false);
        return b;
    }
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
        return; // out of memory: the block stays in its slab, lost to reuse
    }
    markWaiting(block, kSmallest << c, true);
}

} // namespace eng::recycler
