#pragma once
// Keys and touches as the game sees them. The app feeds real SDL events
// through the same inject* calls that tests and input timelines use, so every
// path is the same. Screen positions are pixels, origin top-left, y down.
// The mouse acts as one touch (id kMouseTouchId) where there is no touch screen.
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "platform/math/Math.h"

namespace eng {

enum class Key { Space, A, D, R, Escape, Return, Left, Right, Up, Down, F3, Count };

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int id = 0;
    Vec2 position; // screen pixels
    Vec2 delta;    // movement since the previous frame, pixels
    TouchPhase phase = TouchPhase::Began;
    bool beganOverUI = false; // the touch started on an interface element
};

class Input {
public:
    static constexpr int kMouseTouchId = -1;

    // The newest input state becomes the current one (the engine owns one);
    // the previous one is current again when it goes.
    Input();
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // Static access to the current input, for components.
    static Input& current();
    static bool keyHeld(Key key);
    static bool keyPressed(Key key);
    static bool keyReleased(Key key);
    static int touchCount();
    static const std::vector<Touch>& touches();

    bool held(Key key) const { return held_[index(key)]; }
    bool pressed(Key key) const { return pressed_[index(key)]; }
    bool released(Key key) const { return released_[index(key)]; }
    // Whether the key was released this frame, taking the release: later
    // readers in the frame see none, so one release acts once.
    bool takeRelease(Key key) { return std::exchange(released_[index(key)], false); }
    // Touches down this frame, including those that ended during it (phase Ended).
    const std::vector<Touch>& currentTouches() const { return touches_; }
    // Touches still on the screen.
    int activeTouchCount() const;
    const Touch* touch(int id) const;

    void injectKey(Key key, bool down);
    void injectTouchDown(int id, Vec2 position);
    void injectTouchMove(int id, Vec2 position);
    void injectTouchUp(int id, Vec2 position);
    void releaseAll();

    // Set by the interface layer: does a screen point lie on an interface element?
    void setOverUiTest(std::function<bool(Vec2)> test) { overUi_ = std::move(test); }

    // Called by the engine after each frame: clears pressed flags, ages touches.
    void endFrame();

private:
    static size_t index(Key k) { return static_cast<size_t>(k); }
    Touch* find(int id);

    Input* previous_ = nullptr;

    std::array<bool, static_cast<size_t>(Key::Count)> held_{};
    std::array<bool, static_cast<size_t>(Key::Count)> pressed_{};
    std::array<bool, static_cast<size_t>(Key::Count)> released_{};
    std::vector<Touch> touches_;
    std::vector<Vec2> frameStart_; // position of each touch at the start of the frame, parallel to touches_
    std::function<bool(Vec2)> overUi_;
};

} // namespace eng
