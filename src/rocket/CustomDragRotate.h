#pragma once
// Touch steering: a horizontal drag turns the object it sits on by an angle
// proportional to the drag, in the direction the player chose.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/input/FingerFilter.h"
#include "platform/math/Math.h"

namespace eng {
class Camera;
}

namespace game {

class CustomDragRotate : public eng::Component {
public:
    eng::FingerFilter Use;
    eng::Ref<eng::Camera> Camera;       // none: the main camera
    float Dampening = -1;               // smoothing rate; negative: instant
    float rotationSpeed = 1;            // degrees per screen pixel
    std::int32_t rotationClockwise = 1; // editor-set: +1 or -1
    eng::Vec3 remainingTranslation{};

    void SetRotation(bool clockwise) { rotationClockwise = clockwise ? 1 : -1; }
    void SwitchRotation() { rotationClockwise = -rotationClockwise; }
    void AddFinger(int fingerId) { Use.AddFinger(fingerId); }
    void RemoveFinger(int fingerId) { Use.RemoveFinger(fingerId); }
    void RemoveAllFingers() { Use.RemoveAllFingers(); }

    void update(float dt) override;

private:
    void turn(eng::Vec2 drag);
};

} // namespace game
