#pragma once
// Makes a landing grade readable at a glance: when the label's text changes
// it pops in, takes a colour by the grade (green for a clean landing, amber,
// then red), holds, and fades out.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace eng {
class Text;
}

namespace game {

class GradeFlash : public eng::Component {
public:
    // Editor-set.
    eng::Ref<eng::Text> label;
    float holdSeconds = 1.6f;
    float fadeSeconds = 0.6f;
    float popScale = 1.35f;
    eng::Color good, fair, poor;
    int goodFrom = 80; // per cent
    int fairFrom = 50;

    void start() override;
    void update(float dt) override;

private:
    std::string shown_;
    float age_ = -1; // seconds since the last change; below 0: hidden
};

} // namespace game
