/*
 * Computes each position afresh from the stored base, so errors do not build up; outside moves are
 * overwritten until InitCoords takes a new base.
 */
#include "effects/ObjectFloat.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace game {

void ObjectFloat::InitCoords() {
    if (random_offset) {
        // A value in [0, 1): the two ends are the same phase.
        float r = eng::Engine::current().random().value();
        if (r >= 1) r = 0;
        // Maps r to a phase from 0 up to a full turn: 0.25 gives a quarter turn.
        offset = r * 2 * 3.1415927f;
    }
    tempPos = transform().localPosition();
    tempVal = tempPos.y;
}

void ObjectFloat::update(float) {
    const float t = static_cast<float>(eng::Time::time());
    transform().setLocalPosition({tempPos.x, tempVal + amplitude * std::sin(speed * t + offset), tempPos.z});
}

} // namespace game
