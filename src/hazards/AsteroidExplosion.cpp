/*
 * Schedules the removal of its own object as it starts.
 */
#include "hazards/AsteroidExplosion.h"

#include "platform/core/Scene.h"

namespace game {

void AsteroidExplosion::start() { scene().destroy(gameObject(), delay); }

} // namespace game
