#pragma once
// Keyboard flight: Space thrusts, A and D turn.
#include "platform/core/Component.h"

namespace game {

class Player;

class PlayerControllerKeyboard : public eng::Component {
public:
    eng::Ref<Player> player; // editor-set

    void fixedUpdate(float dt) override;

private:
    bool spaceWasHeld_ = false;
};

} // namespace game
