#include "rocket/PlayerControllerKeyboard.h"

#include "platform/input/Input.h"
#include "platform/physics/Rigidbody2D.h"
#include "rocket/Player.h"

namespace game {

void PlayerControllerKeyboard::fixedUpdate(float) {
    Player* p = player.get();
    if (!p) return;
    // Thrust while Space is held; "not thrusting" only as it is let go, so
    // a touch that holds the thrust is not cancelled on every step.
    const bool space = eng::Input::keyHeld(eng::Key::Space);
    if (space)
        p->fireActive = true;
    else if (spaceWasHeld_)
        p->fireActive = false;
    spaceWasHeld_ = space;
    p->StopTorque();
    if (!p->body) return;
    if (eng::Input::keyHeld(eng::Key::D)) p->body->addTorque(-3);
    if (eng::Input::keyHeld(eng::Key::A)) p->body->addTorque(3);
}

} // namespace game
