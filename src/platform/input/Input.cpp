/*
 * Turns injected key and touch events into per-frame state that the game polls. The inject calls
 * update held keys, press and release flags and the touch list; endFrame clears the one-frame
 * parts, so it has to run after the frame's readers. The vectors touches_ and frameStart_ share
 * their indices, so an entry added, moved or dropped in one needs the same in the other.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cassert>

namespace eng {
namespace {
Input* g_currentInput = nullptr;
}

Input::Input() : previous_(g_currentInput) { g_currentInput = this; }

Input::~Input() {
    // Only the current instance hands the role back; destroying an older one leaves the newer one
    // current.
    if (g_currentInput == this) g_currentInput = previous_;
}

Input& Input::current() {
    assert(g_currentInput && "no input");
    return *g_currentInput;
}

bool Input::keyHeld(Key key) { return current().held(key); }
bool Input::keyPressed(Key key) { return current().pressed(key); }
bool Input::keyReleased(Key key) { return current().released(key); }
int Input::touchCount() { return current().activeTouchCount(); }
const std::vector<Touch>& Input::touches() { return current().currentTouches(); }

int Input::activeTouchCount() const {
    return static_cast<int>(
        std::count_if(touches_.begin(), touches_.end(), [](const Touch& t) { return t.phase != TouchPhase::Ended; }));
}

const Touch* Input::touch(int id) const {
    for (const Touch& t : touches_)
        if (t.id == id) return &t;
    return nullptr;
}

Touch* Input::find(int id) {
    for (Touch& t : touches_)
        if (t.id == id) return &t;
    return nullptr;
}

void Input::injectKey(Key key, bool down) {
    size_t i = index(key);
    // A flag needs a change of state, so a repeated down event for a held key is no second press.
    // Down and up within one frame leave both flags set and held_ false.
    if (down && !held_[i]) pressed_[i] = true;
    if (!down && held_[i]) released_[i] = true;
    held_[i] = down;
}

void Input::injectTouchDown(int id, Vec2 position) {
    if (Touch* t = find(id)) {
        // A new press of a finger that ended this frame: start it over.
        t->position = position;
        t->delta = {};
        t->phase = TouchPhase::Began;
        t->beganOverUI = overUi_ && overUi_(position);
        // The pointer's distance from the start of touches_ is the touch's index, which also finds
        // its entry in frameStart_.
        frameStart_[static_cast<size_t>(t - touches_.data())] = position;
        return;
    }
    Touch t;
    t.id = id;
    t.position = position;
    t.phase = TouchPhase::Began;
    t.beganOverUI = overUi_ && overUi_(position);
    touches_.push_back(t);
    frameStart_.push_back(position);
}

void Input::injectTouchMove(int id, Vec2 position) {
    Touch* t = find(id);
    if (!t || t->phase == TouchPhase::Ended) return;
    t->position = position;
    // Measured from the start of the frame, not added up per event: from x 10, moves to 14 and
    // then 20 leave a delta of 10.
    t->delta = position - frameStart_[static_cast<size_t>(t - touches_.data())];
    // A touch that moves in its first frame stays Began, so readers still see it start.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
}

void Input::injectTouchUp(int id, Vec2 position) {
    Touch* t = find(id);
    if (!t) return;
    t->position = position;
    t->delta = position - frameStart_[static_cast<size_t>(t - touches_.data())];
    // The entry stays in the list until endFrame so that readers can see the end.
    t->phase = TouchPhase::Ended;
}

void Input::releaseAll() {
    for (size_t i = 0; i < held_.size(); ++i)
        if (held_[i]) injectKey(static_cast<Key>(i), false);
    for (Touch& t : touches_)
        t.phase = TouchPhase::Ended;
}

void Input::endFrame() {
    pressed_.fill(false);
    released_.fill(false);
    // Compacts in place and keeps the order. With ended, held, held, entries 1 and 2 move to 0 and
    // 1, and both vectors shrink to 2.
    size_t w = 0;
    for (size_t r = 0; r < touches_.size(); ++r) {
        if (touches_[r].phase == TouchPhase::Ended) continue;
        touches_[w] = touches_[r];
        touches_[w].delta = {};
        touches_[w].phase = TouchPhase::Stationary;
        frameStart_[w] = touches_[w].position;
        ++w;
    }
    touches_.resize(w);
    frameStart_.resize(w);
}

} // namespace eng
