#include "world/Cube.h"

#include <string>

#include "audio/AudioManager.h"
#include "audio/SoundNames.h"
#include "flow/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"

namespace game {

void Cube::onTriggerEnter(eng::Collider& other) {
    if (!other.gameObject().nameContains("Rocket")) return;
    AudioManager::PlayIn(scene(), sound::PickUp);
    if (eng::GameObject* gm = scene().find("GameManager"))
        if (auto* manager = gm->getComponent<GameManager>()) manager->AddCubes(1);
    // Switched off at once: a second hull collider entering in the same step
    // must not count the cube again before it is gone.
    gameObject().setActive(false);
    scene().destroy(gameObject());
}

} // namespace game
