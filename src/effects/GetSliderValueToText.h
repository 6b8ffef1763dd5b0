#pragma once
// Shows a slider's value as a whole percentage ("75" for 0.756).
#include "platform/core/Component.h"

namespace eng {
class Slider;
class Text;
} // namespace eng

namespace game {

class GetSliderValueToText : public eng::Component {
public:
    eng::Ref<eng::Slider> slider; // editor-set
    eng::Ref<eng::Text> text;     // editor-set

    void update(float dt) override;
};

} // namespace game
