#pragma once
// Touch thrust: a first tap arms the control; a second touch within tapSpeed
// seconds starts thrust, which lasts while that touch is held.
#include "platform/core/Component.h"

namespace game {

class Player;

class PlayerControllsV2 : public eng::Component {
public:
    float tapSpeed = 0; // editor-set, seconds the first tap stays armed
    float timer = 0;
    bool firstTap = false;
    bool secondTouchDown = false;
    eng::Ref<Player> player; // editor-set

    void FirstTap();
    void SecondTouchDown();
    void SecondTouchUp();
    void ActivateFire();
    void DisableFire();

    void update(float dt) override;
};

} // namespace game
