/*
 * Sets up the whole lifetime at once: the fade waits out the hold, and removal is timed for the
 * fade's end.
 */
#include "effects/BeamFade.h"

#include "platform/core/Scene.h"
#include "platform/tween/Tween.h"

namespace game {

void BeamFade::start() {
    if (fade > 0) eng::Tween::alpha(gameObject(), 0, fade).delay(hold).ease(eng::Ease::QuadIn);
    scene().destroy(gameObject(), hold + fade);
}

} // namespace game
