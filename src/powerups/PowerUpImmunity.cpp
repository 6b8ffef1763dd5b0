/*
 * Switches the player's immunity on and off together with the shield image, button and sounds.
 * Breaking the shield only starts a countdown in the fixed update, which ends by disabling it.
 */
#include "powerups/PowerUpImmunity.h"

#include "audio/AudioManager.h"
#include "audio/SoundNames.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "powerups/PowerUpButton.h"
#include "rocket/Player.h"

namespace game {

void PowerUpImmunity::awake() {
    player = gameObject().getComponentInParent<Player>();
    // In debug the button works at once and the power-up starts unavailable; the first shutdown
    // makes it available.
    isAvailable = !debug;
    if (button) button->interactable = debug;
}

bool PowerUpImmunity::IsUp() const { return player && player->immune; }

void PowerUpImmunity::Enable() {
    isBought = true;
    if (button) button->interactable = true;
    if (auto* b = powerUpButtonOf(button.get())) b->Show();
}

void PowerUpImmunity::Activate() {
    AudioManager::PlayIn(scene(), sound::ImmunityOn);
    if (player) player->setImmune(true);
    if (button) button->interactable = false;
    if (auto* b = powerUpButtonOf(button.get())) b->Hide();
    if (image) image->setActive(true);
}

// Immunity stays on here; a repeated call sets the timer back to zero, so the shield lasts the
// full `deactivationTime` from the latest hit.
void PowerUpImmunity::Deactivate() {
    AudioManager::PlayIn(scene(), sound::ImmunityDestroyed);
    deactivating = true;
    timer = 0;
}

void PowerUpImmunity::fixedUpdate(float dt) {
    if (!deactivating) return;
    timer += dt;
    if (timer >= deactivationTime) Disable();
}

void PowerUpImmunity::Disable() {
    isBought = false;
    AudioManager::PlayIn(scene(), sound::ImmunityOff);
    deactivating = false;
    if (player) player->setImmune(false);
    isAvailable = true;
    if (image) image->setActive(false);
}

} // namespace game
