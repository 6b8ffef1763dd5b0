#pragma once
// Holds the run still while the shop panel it sits on is open: the rocket
// rests on a shop platform and nothing may hit it while the player shops.
// A resume from elsewhere (a focus notification) does not start the world
// behind the open panel; closing it lets time run again unless the game is
// paused by its pause button.
#include "platform/core/Component.h"

namespace game {

class GameManager;

class ShopTimeHold : public eng::Component {
public:
    void onEnable() override;
    void update(float dt) override;
    void onDisable() override;

private:
    eng::Ref<GameManager> gm_;
};

} // namespace game
