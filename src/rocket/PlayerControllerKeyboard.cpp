#include "rocket/PlayerControllerKeyboard.h"

#include "platform/input/Input.h"
#include "platform/physics/Rigidbody2D.h"
#include "rocket/Player.h"

namespace game {

void PlayerControllerKeyboard::fixedUpdate(float) {
    Player* p = player.get();
    if (!p) return;
    p->fireActive = eng::Input::keyHeld(eng::Key::Space);
    p->StopTorque();
    if (!p->body) return;
    if (eng::Input::keyHeld(eng::Key::D)) p->body->addTorque(-3);
    if (eng::Input::keyHeld(eng::Key::A)) p->body->addTorque(3);
}

} // namespace game
