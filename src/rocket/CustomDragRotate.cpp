/*
 * Averages the movement of the accepted fingers each frame and applies it at once as a turn, or as
 * a shift if the object lies under a canvas. Any shift is then taken back and paid out through
 * remainingTranslation, which carries the unpaid part into later frames. Turns bypass this
 * smoothing.
 */
#include "rocket/CustomDragRotate.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace game {

void CustomDragRotate::update(float dt) {
    eng::Transform& t = transform();
    eng::Vec3 before = t.localPosition();
    const auto& fingers = Use.fingers(eng::Engine::current().input());
    eng::Vec2 d = eng::FingerFilter::averageScreenDelta(fingers);
    // A paused game turns nothing, even for a drag that began before the pause.
    const bool paused = eng::Time::timeScale() == 0;
    if (d.sqrLength() >= 1e-10f && !paused) {
        if (eng::Canvas* canvas = gameObject().getComponentInParent<eng::Canvas>()) {
            // An interface element is dragged across its canvas (screen y runs down, canvas y up).
            float scale = canvas->scaleFactor();
            eng::Vec2 moved = scale > 0 ? eng::Vec2{d.x / scale, -d.y / scale} : eng::Vec2{};
            t.setLocalPosition(t.localPosition() + eng::Vec3{moved.x, moved.y, 0});
        } else {
            turn(d);
        }
    }
    remainingTranslation += t.localPosition() - before;
    // The share of the outstanding shift paid this frame. With Dampening 10 and dt 0.02 it is 1 -
    // exp(-0.2), about 0.18, so a shift of 100 moves 18 now and leaves 82. A negative rate pays
    // everything, and 0 pays nothing.
    float factor = Dampening < 0 ? 1.f : 1.f - std::exp(-Dampening * dt);
    factor = factor < 0 ? 0 : (factor > 1 ? 1 : factor);
    eng::Vec3 rest = remainingTranslation * (1 - factor);
    t.setLocalPosition(before + remainingTranslation - rest);
    remainingTranslation = rest;
}

void CustomDragRotate::turn(eng::Vec2 drag) {
    eng::Camera* cam = Camera ? Camera.get() : eng::Camera::main(scene());
    if (!cam) {
        eng::Log::error("Failed to find camera. Either tag your camera as MainCamera, or set one in this component.");
        return;
    }
    float a = eng::normalizeDegrees(transform().rotation());
    transform().setRotation(a + drag.x * rotationSpeed * static_cast<float>(rotationClockwise));
}

} // namespace game
