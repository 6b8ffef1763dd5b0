/*
 * Blends frame times into a running average and shows its inverse, rounded up.
 */
#include "effects/show_FPS.h"

#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace game {

void show_FPS::start() { text = gameObject().getComponent<eng::Text>(); }

void show_FPS::update(float dt) {
    // Closes a tenth of the gap: from 0.020, a 0.010 frame gives 0.019, shown as 53.
    deltaTime += (dt - deltaTime) * 0.1f;
    eng::Text* label = text.get();
    if (!label) return;
    const double rate = deltaTime > 0 ? std::ceil(1.0 / deltaTime) : kMaxShown;
    label->text = std::to_string(rate < kMaxShown ? static_cast<int>(rate) : kMaxShown);
}

} // namespace game
