#pragma once
// Shows the player's cube balance on the shop panel, so the prices can be
// read against it while the panel covers the HUD.
#include "platform/core/Component.h"

namespace eng {
class Text;
}

namespace game {

class GameManager;

class ShopBalanceLabel : public eng::Component {
public:
    eng::Ref<eng::Text> label; // editor-set

    void onEnable() override { update(0); }
    void update(float dt) override;

private:
    eng::Ref<GameManager> gm_;
    int shown_ = -1;
};

} // namespace game
