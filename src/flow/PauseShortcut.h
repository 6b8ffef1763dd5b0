#pragma once
// Esc (and a phone's back button) toggles the pause, as the pause button does.
// While the run is over there is nothing to pause.
#include "platform/core/Component.h"

namespace game {

class GameManager;

class PauseShortcut : public eng::Component {
public:
    eng::Ref<GameManager> manager; // editor-set

    void update(float dt) override;
};

} // namespace game
