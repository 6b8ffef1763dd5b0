#pragma once
// Storage that is kept for reuse instead of going back to the heap: blocks
// are sorted into power-of-two size classes, and a block given back waits on
// its class's free list for the next request of that class. Fresh blocks are
// cut from slabs of many blocks, the first of each class made at start, so a
// new peak of live blocks rarely reaches the heap either. Objects that are
// made and destroyed all through a run (scene objects, components, their
// lists) take their memory from here, so once a run has warmed up a spawn or
// a destroy costs no heap allocation. Memory is never returned; the peak of
// each class stays reserved.
#include <cstddef>
#include <new>
#include <vector>

namespace eng::recycler {

// Never null (throws std::bad_alloc like operator new).
void* take(std::size_t bytes);
// `bytes` as given to take() for this block.
void give(void* block, std::size_t bytes) noexcept;

// A standard allocator over the recycler.
template <class T> struct Allocator {
    using value_type = T;
    Allocator() = default;
    template <class U> Allocator(const Allocator<U>&) noexcept {}
    T* allocate(std::size_t n) {
        static_assert(alignof(T) <= alignof(std::max_align_t), "over-aligned types need their own storage");
        return static_cast<T*>(take(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { give(p, n * sizeof(T)); }
    template <class U> bool operator==(const Allocator<U>&) const noexcept { return true; }
};

} // namespace eng::recycler

namespace eng {

// A vector whose storage is recycled: for the lists of short-lived objects.
template <class T> using RecycledVector = std::vector<T, recycler::Allocator<T>>;

} // namespace eng
