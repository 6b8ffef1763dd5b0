#include "effects/ParallaxBlock.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

namespace game {
namespace {

// The rocket's hull colliders carry "Rocket" in their names; its feet
// ("Bottom") and other parts are found through the rocket above them.
bool isRocketPart(const eng::Collider& c) {
    for (const eng::Transform* t = &c.transform(); t; t = t->parent())
        if (t->gameObject().name().find("Rocket") != std::string::npos) return true;
    return false;
}

} // namespace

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
// jumps back over the rocket would jump away again before the report came.
void ParallaxBlock::onTriggerEnter(eng::Collider& other) {
    if (isRocketPart(other)) Reset();
}

void ParallaxBlock::onTriggerStay(eng::Collider& other) {
    if (isRocketPart(other))
        Reset();
    else
        inside = false;
}

void ParallaxBlock::onTriggerExit(eng::Collider& other) {
    if (isRocketPart(other)) inside = false;
}

} // namespace game
