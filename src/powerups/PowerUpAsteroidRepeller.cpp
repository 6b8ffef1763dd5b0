/*
 * Runs the repeller's cycle: enabling makes the button pressable, activating spends it and shows
 * the field, and the per-frame update counts up to `duration` and then deactivates. After that it
 * must be enabled again before the button responds.
 */
#include "powerups/PowerUpAsteroidRepeller.h"

#include <cmath>

#include "flow/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "powerups/PowerUpButton.h"

namespace game {

void PowerUpAsteroidRepeller::awake() {
    gamemanager = scene().findObjectOfType<GameManager>();
    if (cooldownText) cooldownText->text.clear();
    showInfo(false);
    if (debug)
        Enable();
    else
        Disable();
}

eng::AudioSource* PowerUpAsteroidRepeller::hum() const { return gameObject().getComponentInParent<eng::AudioSource>(); }

void PowerUpAsteroidRepeller::setInteractable(bool on) {
    if (button) button->interactable = on;
}

void PowerUpAsteroidRepeller::showInfo(bool shown) {
    if (info) info->setActive(shown);
}

void PowerUpAsteroidRepeller::showField(bool shown) {
    if (powerup) powerup->setActive(shown);
}

void PowerUpAsteroidRepeller::Enable() {
    isBought = true;
    setInteractable(true);
    if (auto* b = powerUpButtonOf(button.get())) b->Show();
}

void PowerUpAsteroidRepeller::Disable() {
    isBought = false;
    showField(false);
    setInteractable(false);
    if (auto* b = powerUpButtonOf(button.get())) b->Hide();
    isActive = false;
    showInfo(false);
}

// Restarts the timer from zero, so each activation runs the full duration, and locks the button so
// it can't be pressed again meanwhile.
void PowerUpAsteroidRepeller::Activate() {
    showInfo(true);
    isActive = true;
    setInteractable(false);
    showField(true);
    timer = 0;
    if (auto* b = powerUpButtonOf(button.get())) b->Hide();
    if (eng::AudioSource* source = hum()) source->play();
}

void PowerUpAsteroidRepeller::update(float dt) {
    // Quiet whenever the run stands still (any pause, the shop, an ad); the
    // hum keeps its place in the loop and goes on after.
    if (const bool still = eng::Time::timeScale() == 0; still != humMuted_) {
        humMuted_ = still;
        if (eng::AudioSource* source = hum()) source->setMuted(still);
    }
    if ((gamemanager && gamemanager->pause) || !isActive) return;
    // Rounds up, so the last second reads 1: with a duration of 5 and the timer at 4.2 it shows 1,
    // not 0.
    if (durationText) durationText->text = std::to_string(static_cast<long long>(std::ceil(duration - timer)));
    timer += dt;
    if (timer >= duration) Deactivate();
}

// The button needs no change here, since activation already locked and hid it.
void PowerUpAsteroidRepeller::Deactivate() {
    isBought = false;
    showField(false);
    if (eng::AudioSource* source = hum()) source->stop();
    isActive = false;
    showInfo(false);
}

} // namespace game
