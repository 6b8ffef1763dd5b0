/*
 * Takes the shield from purchase to shutdown. Enable readies the button, Activate makes the player
 * immune, Deactivate only starts a countdown, and fixedUpdate calls Disable when it runs out, so
 * the player stays immune until then.
 */
#include "powerups/PowerUpImmunity.h"

#include "audio/AudioManager.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "powerups/PowerUpButton.h"
#include "rocket/Player.h"

namespace game {

void PowerUpImmunity::awake() {
    player = gameObject().getComponentInParent<Player>();
    isAvailable = !debug;
    if (button) button->interactable = debug;
}

void PowerUpImmunity::play(const char* sound) {
    if (auto* audio = scene().findObjectOfType<AudioManager>()) audio->Play(sound);
}

bool PowerUpImmunity::IsUp() const { return player && player->immune; }

void PowerUpImmunity::Enable() {
    isBought = true;
    if (button) button->interactable = true;
    if (auto* b = powerUpButtonOf(button.get())) b->Show();
}

void PowerUpImmunity::Activate() {
    play("ImmunityOn");
    if (player) player->setImmune(true);
    if (button) button->interactable = false;
    if (auto* b = powerUpButtonOf(button.get())) b->Hide();
    if (image) image->setActive(true);
}

void PowerUpImmunity::Deactivate() {
    play("ImmunityDestroyed");
    deactivating = true;
    // A second call during the countdown starts it over: with deactivationTime 3, a hit 2 seconds
    // in leaves 3 seconds, not 1.
    timer = 0;
}

void PowerUpImmunity::fixedUpdate(float dt) {
    if (!deactivating) return;
    timer += dt;
    if (timer >= deactivationTime) Disable();
}

void PowerUpImmunity::Disable() {
    isBought = false;
    play("ImmunityOff");
    deactivating = false;
    if (player) player->setImmune(false);
    // Together with the cleared isBought this makes PowerUpManager::CanBuyImmunity true again.
    isAvailable = true;
    if (image) image->setActive(false);
}

} // namespace game
