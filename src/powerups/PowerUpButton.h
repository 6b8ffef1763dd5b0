#pragma once
// Slides a power-up's on-screen button into view when the power-up is ready
// and out of view when it is not. Whether it can be pressed is the power-up's
// business (the button's interactable flag).
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class PowerUpButton : public eng::Component {
public:
    eng::Ref<eng::GameObject> show; // editor-set: the on-screen position
    eng::Ref<eng::GameObject> hide; // editor-set: the off-screen position

    void Show();
    void Hide();
    // Placed at once where Show or Hide would take it (laying out a scene).
    void Snap(bool shown);
};

// The PowerUpButton on a button's object, or null.
PowerUpButton* powerUpButtonOf(const eng::Component* button);

} // namespace game
