/*
 * Both functions search upwards from the object that was hit, so a collider below the Asteroid
 * works too.
 */
#include "world/PlatformToucher.h"

#include <string>

#include "hazards/Asteroid.h"
#include "hazards/AsteroidManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collision.h"

namespace game {

void explodeAsteroid(eng::GameObject& asteroid) {
    auto* rock = asteroid.getComponentInParent<Asteroid>();
    if (!rock) return;
    // Set before the hand-over, so the flag is already on when DestroyAsteroid runs.
    rock->enableExplosion = true;
    if (auto* manager = asteroid.scene().findObjectOfType<AsteroidManager>())
        manager->DestroyAsteroid(rock->gameObject());
}

void PlatformToucher::onContactBegin(const eng::Collision& collision) {
    eng::GameObject* other = collision.otherObject;
    if (!other || !other->nameContains("Asteroid")) return;
    auto* rock = other->getComponentInParent<Asteroid>();
    // Several contacts can report the same asteroid; later ones stop here.
    if (!rock || rock->isDestroyed) return;
    explodeAsteroid(*other);
}

} // namespace game
