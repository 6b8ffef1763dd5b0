#pragma once
// Timed routines: C++20 coroutines that wait game time, real time or the end
// of the frame and resume on the main thread.
//
//   Routine Door::closeLater() {
//       co_await WaitSeconds{3};   // game time: frozen while the time scale is 0
//       close();
//   }
//   startRoutine(closeLater());
#include "platform/core/Compat.h"
#include <cstdint>
#include <exception>

namespace eng {

enum class WaitKind { None, GameSeconds, RealSeconds, EndOfFrame, NextFrame, FrameDrawn };

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0; // game or real time at which the wait ends
        Routine get_return_object() { return Routine(compat::coroutine_handle<promise_type>::from_promise(*this)); }
        compat::suspend_always initial_suspend() noexcept { return {}; }
        compat::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = compat::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = o.handle_;
            o.handle_ = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    // Hands the coroutine over to the scheduler.
    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    Handle handle_;
};

// Identifies a started routine; 0 is "none".
using RoutineHandle = std::uint64_t;

// Clock readings for the awaiters below; kept by the engine.
double gameTimeNow();
double realTimeNow();

struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = WaitKind::GameSeconds;
        h.promise().until = gameTimeNow() + seconds;
    }
    void await_resume() const noexcept {}
};

struct WaitRealSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = WaitKind::RealSeconds;
        h.promise().until = realTimeNow() + seconds;
    }
    void await_resume() const noexcept {}
};

struct WaitEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = WaitKind::EndOfFrame; }
    void await_resume() const noexcept {}
};

// Resumes once the frame has been drawn, before it is shown (Engine::frameDrawn);
// a run that draws nothing never resumes it.
struct WaitFrameDrawn {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = WaitKind::FrameDrawn; }
    void await_resume() const noexcept {}
};

struct WaitNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = WaitKind::NextFrame; }
    void await_resume() const noexcept {}
};

} // namespace eng
