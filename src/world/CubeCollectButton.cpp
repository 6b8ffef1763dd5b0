/*
 * Restores a pressed reward button in place so it can be used again; unset references are skipped.
 */
#include "world/CubeCollectButton.h"

#include "effects/ObjectFloat.h"
#include "effects/UIAnimations.h"
#include "platform/ui/Button.h"

namespace game {

void CubeCollectButton::ResetCube() {
    // Without this the button would look restored but ignore presses.
    if (auto* button = gameObject().getComponent<eng::Button>()) button->interactable = true;
    if (cube_image) cube_image->setActive(true);
    if (explosion_image) explosion_image->setActive(false);
    if (uianimations) uianimations->ResetSize();
    if (objectfloat) objectfloat->setEnabled(true);
}

} // namespace game
