#include "effects/ParallaxBlock.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace game {

void ParallaxBlock::Reset() {
    need_to_shift = false;
    inside = true;
}

void ParallaxBlock::fixedUpdate(float dt) {
    timer += dt;
    if (timer <= kSampleSeconds) return;
    timer = 0;
    if (!inside) need_to_shift = true;
}

// The first step in the zone has no stay report: without this, a layer that
// jumps onto the rocket would jump on before any report came, and back, for ever.
void ParallaxBlock::onTriggerEnter(eng::Collider& other) {
    if (other.gameObject().nameContains("Rocket")) Reset();
}

void ParallaxBlock::onTriggerStay(eng::Collider& other) {
    if (other.gameObject().nameContains("Rocket"))
        Reset();
    else
        inside = false;
}

void ParallaxBlock::onTriggerExit(eng::Collider& other) {
    if (other.gameObject().nameContains("Rocket")) inside = false;
}

} // namespace game
