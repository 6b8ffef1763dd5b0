#pragma once
// Weak handle to a scene object or component. It reads as empty once its
// target has been destroyed, so a component may keep one across frames and
// simply look its partner up again when it comes back empty.
#include <memory>

#include "platform/core/Recycler.h"

namespace eng {

// Lifetime token owned by every scene object and component. Destroying the
// owner resets it, which empties every Ref taken from it.
class Lifetime {
public:
    Lifetime() { renew(); }
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    std::weak_ptr<char> token() const { return token_; }
    void end() { token_.reset(); }
    // A new token for an owner that comes back: Refs taken before stay empty.
    void renew() { token_ = std::allocate_shared<char>(recycler::Allocator<char>(), 0); }
    bool ended() const { return !token_; }

private:
    std::shared_ptr<char> token_;
};

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { *this = target; }
    template <class U> Ref(const Ref<U>& other) : ptr_(other.ptr_), alive_(other.alive_) {}

    Ref& operator=(T* target) {
        ptr_ = target;
        alive_ = target ? target->lifetime().token() : std::weak_ptr<char>();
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
    std::weak_ptr<char> alive_;
};

} // namespace eng
