#pragma once
// Keyboard habits of a desktop build on the start screen: Enter or Space
// starts a run (when let go); Esc (the phone's back button) slides back to the main panel,
// and quits from there.
#include "platform/core/Component.h"

namespace game {

class MenuManager;
class MenuCameraMovement;

class MenuKeyboard : public eng::Component {
public:
    eng::Ref<MenuManager> menu;          // editor-set
    eng::Ref<MenuCameraMovement> camera; // editor-set

    void update(float dt) override;
};

} // namespace game
