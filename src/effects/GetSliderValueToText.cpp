/*
 * Polls the slider on every update; the cast cuts the fraction instead of rounding, so 0.999 reads
 * 99.
 */
#include "effects/GetSliderValueToText.h"

#include <string>

#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace game {

void GetSliderValueToText::update(float) {
    const eng::Slider* source = slider.get();
    eng::Text* label = text.get();
    if (!source || !label) return;
    label->text = std::to_string(static_cast<int>(source->value() * 100));
}

} // namespace game
