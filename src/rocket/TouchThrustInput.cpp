/*
 * Turns raw presses on a touch surface into calls on the thrust control. pressed records the
 * finger and offers it as the second touch, released ends the thrust its own finger began, and the
 * click handler passes a real tap on as the first tap. update follows held fingers between those
 * events, for drag distance, the hint and lost releases.
 */
#include "rocket/TouchThrustInput.h"

#include <algorithm>

#include "flow/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/TouchSurface.h"
#include "rocket/Player.h"
#include "rocket/PlayerControllsV2.h"

namespace game {

void TouchThrustInput::awake() {
    auto* surface = gameObject().getComponent<eng::TouchSurface>();
    if (!surface) return;
    surface->onPointerDown.add([this](const eng::PointerEvent& e) { pressed(e); });
    surface->onPointerUp.add([this](const eng::PointerEvent& e) { released(e); });
    surface->onPointerClick.add([this](const eng::PointerEvent& e) {
        // wasTap comes first because it also removes the press from the list, which must happen
        // even without a thrust control.
        if (wasTap(e) && thrust) thrust->FirstTap();
    });
}

void TouchThrustInput::update(float) {
    const Player* player = thrust ? thrust->player.get() : nullptr;
    firedOnce_ = firedOnce_ || (player && player->fireActive);
    bool thrustTouchHeld = false;
    for (const eng::Touch& t : eng::Input::touches()) {
        thrustTouchHeld = thrustTouchHeld || t.id == thrustTouch_;
        for (Press& p : presses_) {
            if (t.id != p.id) continue;
            p.travel = std::max(p.travel, (t.position - p.from).length());
            if (!firedOnce_) hintTapFirst(p);
        }
    }
    // The surface hears no release of a press it dropped (switched off while
    // held): the finger's absence ends the thrust all the same.
    if (thrustTouch_ && !thrustTouchHeld) {
        thrustTouch_.reset();
        if (thrust) thrust->SecondTouchUp();
    }
}

void TouchThrustInput::pressed(const eng::PointerEvent& e) {
    // A release without a click leaves its entry behind, so an old press with the same id is
    // cleared first.
    std::erase_if(presses_, [&e](const Press& p) { return p.id == e.touchId; });
    presses_.push_back({e.touchId, eng::Time::realtimeSinceStartup(), e.screenPosition, 0, false, false});
    if (!thrust) return;
    // The control decides whether a press fires; only a change of secondTouchDown from false to
    // true makes this finger the one whose release ends the thrust.
    const bool wasThrusting = thrust->secondTouchDown;
    thrust->SecondTouchDown();
    if (!wasThrusting && thrust->secondTouchDown) {
        thrustTouch_ = e.touchId;
        presses_.back().thrusted = true;
    }
}

void TouchThrustInput::released(const eng::PointerEvent& e) {
    if (e.touchId != thrustTouch_) return;
    thrustTouch_.reset();
    if (thrust) thrust->SecondTouchUp();
}

bool TouchThrustInput::wasTap(const eng::PointerEvent& e) {
    auto it = std::find_if(presses_.begin(), presses_.end(), [&e](const Press& p) { return p.id == e.touchId; });
    if (it == presses_.end()) return false;
    const Press press = *it;
    presses_.erase(it);
    // The release point may lie beyond what update last saw. With tapMaxTravel 30 and a canvas
    // scale of 2, a tap may move up to 60 pixels.
    const float travel = std::max(press.travel, (e.screenPosition - press.from).length());
    const double held = eng::Time::realtimeSinceStartup() - press.since;
    return !press.thrusted && held <= tapMaxSeconds && travel <= tapMaxTravel * pixelsPerCanvasUnit();
}

void TouchThrustInput::hintTapFirst(Press& press) {
    // A stopped clock leaves the press unmarked, so it can still be looked at once time runs
    // again.
    if (press.hinted || press.thrusted || eng::Time::timeScale() == 0) return;
    if (eng::Time::realtimeSinceStartup() - press.since < tapFirstHintAfter) return;
    press.hinted = true;                                             // looked at once, however long it is held
    if (press.travel > tapMaxTravel * pixelsPerCanvasUnit()) return; // a steering drag
    if (!manager_) manager_ = scene().findObjectOfType<GameManager>();
    GameManager* gm = manager_.get();
    if (gm && !gm->isGameOver) gm->SpawnFloatingText(kTapFirstHint);
}

// A missing canvas or a scale of 0 counts as 1; a factor of 0 would turn the slightest movement
// into a drag.
float TouchThrustInput::pixelsPerCanvasUnit() {
    eng::Canvas* canvas = gameObject().getComponentInParent<eng::Canvas>();
    float scale = canvas ? canvas->scaleFactor() : 1.f;
    return scale > 0 ? scale : 1.f;
}

} // namespace game
