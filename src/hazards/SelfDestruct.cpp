/*
 * Schedules its object's removal at start if a time is set, or on request.
 */
#include "hazards/SelfDestruct.h"

#include "platform/core/Scene.h"

namespace game {

void SelfDestruct::Destroy(float delay) { scene().destroy(gameObject(), delay); }

void SelfDestruct::start() {
    if (time != 0) Destroy(time);
}

} // namespace game
