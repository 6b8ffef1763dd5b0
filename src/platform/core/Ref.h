#pragma once
// Weak handle to a scene object or component. It reads as empty once its
// target has been destroyed, so a component may keep one across frames and
// simply look its partner up again when it comes back empty.
#include <cstddef>
#include <cstdint>
#include <utility>

#include "platform/core/Recycler.h"

namespace eng {

// The part of a lifetime that handles share: it says whether the owner is
// still there and lives until the last handle lets go. Its count is a plain
// integer, not a shared_ptr's atomic one: scene objects and their handles
// belong to the main thread, and once the sound thread runs, an atomic count
// makes every copied handle about ten times as dear.
class LifeToken {
public:
    LifeToken() = default;
    LifeToken(const LifeToken& o) : share_(o.share_) { hold(); }
    LifeToken(LifeToken&& o) noexcept : share_(o.share_) { o.share_ = nullptr; }
    LifeToken& operator=(const LifeToken& o) {
        if (share_ != o.share_) {
            LifeToken copy(o);
            swap(copy);
        }
        return *this;
    }
    LifeToken& operator=(LifeToken&& o) noexcept {
        LifeToken moved(std::move(o));
        swap(moved);
        return *this;
    }
    ~LifeToken() { release(); }

    bool expired() const { return !share_ || !share_->alive; }
    void reset() {
        release();
        share_ = nullptr;
    }

private:
    friend class Lifetime;
    struct Share {
        std::uint32_t holders;
        bool alive;
        static void* operator new(std::size_t bytes) { return recycler::take(bytes); }
        static void operator delete(void* block, std::size_t bytes) noexcept { recycler::give(block, bytes); }
    };
    explicit LifeToken(Share* share) : share_(share) { hold(); }
    void swap(LifeToken& o) noexcept { std::swap(share_, o.share_); }
    void hold() {
        if (share_) ++share_->holders;
    }
    void release() {
        if (share_ && --share_->holders == 0) delete share_;
    }
    Share* share_ = nullptr;
};

// Lifetime token owned by every scene object and component. Destroying the
// owner ends it, which empties every Ref taken from it.
class Lifetime {
public:
    Lifetime() { renew(); }
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { end(); }
    LifeToken token() const { return own_; }
    void end() {
        if (own_.share_) own_.share_->alive = false;
        own_.reset();
    }
    // A new token for an owner that comes back: Refs taken before stay empty.
    void renew() {
        end();
        own_ = LifeToken(new LifeToken::Share{0, true});
    }
    bool ended() const { return !own_.share_; }

private:
    LifeToken own_; // the owner's own hold on its token
};

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { *this = target; }
    template <class U> Ref(const Ref<U>& other) : ptr_(other.ptr_), alive_(other.alive_) {}

    Ref& operator=(T* target) {
        ptr_ = target;
        alive_ = target ? target->lifetime().token() : LifeToken();
        return *this;
    }

    T* get() const { return alive_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
    void reset() {
        ptr_ = nullptr;
        alive_.reset();
    }

private:
    template <class U> friend class Ref;
    T* ptr_ = nullptr;
    LifeToken alive_;
};

} // namespace eng
