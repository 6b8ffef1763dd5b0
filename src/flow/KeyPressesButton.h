#pragma once
// A keyboard's way to a window's main button: the release of Enter or Space
// presses it, as a tap would, while it is shown, interactable and not covered
// (a tap on its centre would reach it, so a window under the pause screen
// does not answer). On the release, so a Space that closes a window is no
// longer held (firing the engine) when the run goes on.
#include "platform/core/Component.h"

namespace eng {
class Button;
}

namespace game {

class KeyPressesButton : public eng::Component {
public:
    eng::Ref<eng::Button> button;   // editor-set
    eng::Ref<eng::Button> fallback; // editor-set, optional: pressed instead while `button` cannot be

    void update(float dt) override;

    // Whether Enter or Space was released this frame and nothing has taken
    // that release yet, taking it: one release presses one thing (a pause
    // screen's button, not also the window it uncovers).
    static bool takeConfirmKey();

private:
    bool reachable(eng::Button& b);
};

} // namespace game
