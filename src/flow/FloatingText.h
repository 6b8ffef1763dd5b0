#pragma once
// A short message over the play field ("Free fuel"): it grows in while it
// rises, then shrinks and fades out while still rising, and removes itself.
// Its creator sets `message` before the message's first frame tick.
#include <string>

#include "platform/core/Component.h"

namespace eng {
class Text;
}

namespace game {

class FloatingText : public eng::Component {
public:
    std::string message;
    eng::Ref<eng::Text> text;
    float firstDuration = 3;
    float secondDuration = 6;
    float riseHeight = 10; // editor-set: how far the label drifts up, in its canvas's units

    void SetText(const std::string& value) { message = value; }

    void start() override;

private:
    eng::Routine fadeOut();
};

} // namespace game
