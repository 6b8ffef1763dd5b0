#include "world/GradeFlash.h"

#include <algorithm>
#include <cstdlib>

#include "platform/ui/Text.h"

namespace game {

void GradeFlash::start() {
    if (!label) label = gameObject().getComponent<eng::Text>();
    if (label) {
        shown_ = label->text;
        label->opacity = 0;
    }
}

void GradeFlash::update(float dt) {
    if (!label) return;
    if (label->text != shown_) {
        shown_ = label->text;
        age_ = 0;
        int grade = std::atoi(shown_.c_str());
        label->color = grade >= goodFrom ? good : grade >= fairFrom ? fair : poor;
    }
    if (age_ < 0) return;
    age_ += dt;
    // A quick overshoot, back to size within a fifth of a second.
    float t = std::min(age_ / 0.2f, 1.f);
    float s = eng::lerp(popScale, 1.f, t * t);
    transform().setLocalScale({s, s, 1});
    float fade = (age_ - holdSeconds) / fadeSeconds;
    label->opacity = std::clamp(1.f - fade, 0.f, 1.f);
    if (fade >= 1) age_ = -1;
}

} // namespace game
