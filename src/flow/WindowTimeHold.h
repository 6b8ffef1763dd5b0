#pragma once
// Holds the run still while the window it sits on is open (the tutorial, the
// shop): the window takes the player's touches, so nothing may move or hit
// the rocket behind it. A resume from elsewhere does not start the world
// behind the open window; closing it lets time run again unless the game is
// paused by its pause button.
#include "platform/core/Component.h"

namespace game {

class GameManager;

class WindowTimeHold : public eng::Component {
public:
    void onEnable() override;
    void update(float dt) override;
    void onDisable() override;

private:
    eng::Ref<GameManager> gm_;
};

} // namespace game
