/*
 * Keeps NaN and infinity out of the physics values: finite input passes, anything else is logged
 * with the object's name. Two functions then return the caller's fallback, while finiteInput
 * returns false and leaves skipping the value to the caller.
 */
#include "platform/physics/FiniteGuard.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace eng {
namespace {

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// The text in `what` lands mid-sentence, so it needs its article, as in "a position".
void report(const GameObject& object, const std::string& what) {
    Log::error("Physics: \"" + std::string(object.name()) + "\" was given " + what +
               " that is not a finite number; ignored");
}

} // namespace

b2Vec2 finitePosition(Vec2 position, b2Vec2 fallback, const GameObject& object) {
    // One bad coordinate rejects both: (NaN, 3) gives the whole fallback.
    if (finite(position)) return {position.x, position.y};
    report(object, "a position");
    return fallback;
}

float finiteAngle(float radians, float fallback, const GameObject& object) {
    if (std::isfinite(radians)) return radians;
    report(object, "a rotation");
    return fallback;
}

bool finiteInput(Vec2 value, const char* what, const GameObject& object) {
    if (finite(value)) return true;
    report(object, what);
    return false;
}

bool finiteInput(float value, const char* what, const GameObject& object) {
    if (std::isfinite(value)) return true;
    report(object, what);
    return false;
}

} // namespace eng
