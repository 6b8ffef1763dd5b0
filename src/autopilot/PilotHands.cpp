/*
 * Turns decisions into key events that arrive late: each changed decision is queued with its due
 * time, then replayed in order as key changes once that time has come. Taps run beside this on a
 * finger of their own and need one finishTap call a frame to end.
 */
#include "autopilot/PilotHands.h"

#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"

namespace pilot {
namespace {

constexpr int kFingerId = 7;  // a finger of its own, apart from any the scene sets up
constexpr int kTapFrames = 3; // frames the finger stays down for a tap

} // namespace

void PilotHands::decide(double now, Controls controls) {
    // Compared with the last decision queued, not with acting_, so a change back within the delay
    // is still queued and carried out in turn.
    if (controls == lastDecided_) return;
    lastDecided_ = controls;
    queue_.emplace_back(now + delay_, controls);
}

void PilotHands::act(double now, eng::Input& input) {
    while (!queue_.empty() && queue_.front().first <= now + 1e-9) {
        press(input, queue_.front().second);
        queue_.pop_front();
    }
}

void PilotHands::letGo(eng::Input& input) {
    queue_.clear();
    // Resetting this lets the next non-neutral decision be queued even if it equals the one just
    // dropped.
    lastDecided_ = {};
    press(input, {});
}

void PilotHands::press(eng::Input& input, const Controls& c) {
    if (c.thrust != acting_.thrust) input.injectKey(eng::Key::Space, c.thrust);
    // Going from +1 to -1 releases A and presses D in one call; an unchanged key sends nothing.
    bool left = c.turn > 0, right = c.turn < 0;
    if (left != (acting_.turn > 0)) input.injectKey(eng::Key::A, left);
    if (right != (acting_.turn < 0)) input.injectKey(eng::Key::D, right);
    acting_ = c;
}

bool PilotHands::tap(eng::Scene& scene, const std::string& name, eng::Input& input) {
    if (tapFrames_ > 0) return false;
    std::optional<eng::Vec2> at = screenCentreOf(scene, name);
    if (!at) return false;
    tapAt_ = *at;
    input.injectTouchDown(kFingerId, tapAt_);
    tapFrames_ = kTapFrames;
    return true;
}

void PilotHands::finishTap(eng::Input& input) {
    if (tapFrames_ == 0) return;
    // With 3 frames set by tap, the third call lifts the finger, at the point where it went down.
    if (--tapFrames_ == 0) input.injectTouchUp(kFingerId, tapAt_);
}

std::optional<eng::Vec2> screenCentreOf(eng::Scene& scene, const std::string& name) {
    eng::GameObject* object = scene.find(name);
    if (!object) return std::nullopt;
    const eng::Canvas* canvas = object->getComponentInParent<eng::Canvas>();
    if (!canvas) return std::nullopt;
    return canvas->screenCentreOf(*object);
}

} // namespace pilot
