#pragma once
// Fades and gates a whole branch of the interface: `alpha` multiplies the
// opacity of everything on this object and below (a panel fading in), and
// raycasts and interaction can be switched off for the branch.
#include "platform/core/Component.h"

namespace eng {

class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool blocksRaycasts = true; // false: touches go through to what is behind
    bool interactable = true;   // false: widgets below ignore touches (they still block them)
};

} // namespace eng
