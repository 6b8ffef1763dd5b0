#pragma once
// A keyboard's way to a window's main button: the release of Enter or Space
// presses it, as a tap would, while it is shown and interactable. On the
// release, so a Space that closes a window is no longer held (firing the
// engine) when the run goes on.
#include "platform/core/Component.h"

namespace eng {
class Button;
}

namespace game {

class KeyPressesButton : public eng::Component {
public:
    eng::Ref<eng::Button> button; // editor-set

    void update(float dt) override;
};

} // namespace game
