#pragma once
// Keyboard habits of a desktop build on the start screen: the arrow keys
// slide between the panels (options on the left, statistics on the right);
// Enter or Space starts a run from the main panel (when let go) and switches
// the steering direction on the options panel; Esc (the phone's back button)
// slides back to the main panel, and quits from there where the program may
// end (not in a browser).
#include "platform/core/Component.h"

namespace game {

class MenuManager;
class MenuCameraMovement;

class MenuKeyboard : public eng::Component {
public:
    eng::Ref<MenuManager> menu;          // editor-set
    eng::Ref<MenuCameraMovement> camera; // editor-set

    void update(float dt) override;

private:
    // Left (-1) or right (+1) from the panel in view: from the main panel to a
    // side one, from a side one back to the main one.
    void slide(MenuManager& manager, MenuCameraMovement& slides, int towards);
};

} // namespace game
