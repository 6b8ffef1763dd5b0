#pragma once
// Slides the menu camera (the object this sits on) between three stops.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class MenuCameraMovement : public eng::Component {
public:
    enum class Stop { Main, Left, Right };

    eng::Ref<eng::GameObject> main, left, right; // editor-set: the camera stops
    float duration = 0.5f;                       // editor-set: seconds per slide

    void MoveToCenter() { moveTo(Stop::Main); }
    void MoveToLeft() { moveTo(Stop::Left); }
    void MoveToRight() { moveTo(Stop::Right); }

    // The stop of the last slide (where the camera is or is heading).
    Stop stop() const { return stop_; }
    static const char* stopName(Stop stop);

private:
    void moveTo(Stop stop);
    Stop stop_ = Stop::Main;
};

} // namespace game
