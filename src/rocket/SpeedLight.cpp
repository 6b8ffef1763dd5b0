#include "rocket/SpeedLight.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/render/ShapeRenderer.h"
#include "rocket/Player.h"

namespace game {

void SpeedLight::update(float) {
    Player* p = player.get();
    if (!p) return;
    const bool ok = p->SafeToTouchDown();
    eng::Color c = ok ? safe : unsafe;
    if (!ok && p->legs) {
        // Blinks on real time, so a paused game still shows a steady pattern.
        const double phase = eng::Time::realtimeSinceStartup() * blinkHz;
        if (phase - std::floor(phase) >= 0.5) c = eng::lerp(c, eng::Color{0.25f, 0.05f, 0.08f, 1}, 0.6f);
    }
    if (lamp && !lamp->shapes.empty()) lamp->shapes[0].color = c;
    if (glow && !glow->shapes.empty()) glow->shapes[0].color = c.withAlpha(glowAlpha);
}

} // namespace game
