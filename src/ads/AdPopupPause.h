#pragma once
// Holds the run still while an ad popup is open, so a rocket resting on its
// platform is not struck while the player reads the offer; closing the popup
// lets the run go on unless the player had paused it or it is over.
#include "platform/core/Component.h"

namespace game {

class AdPopupPause : public eng::Component {
public:
    void onEnable() override;
    void onDisable() override;

private:
    bool holding_ = false;
};

} // namespace game
