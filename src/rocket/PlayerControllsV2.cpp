/*
 * Turns a tap followed by a held touch into thrust on the player. A tap arms it, a touch while
 * armed latches the hold, update then sets the thrust flag on every frame, and the release clears
 * the flag and disarms.
 */
#include "rocket/PlayerControllsV2.h"

#include "rocket/Player.h"

namespace game {

void PlayerControllsV2::update(float dt) {
    if (firstTap && !secondTouchDown) {
        timer += dt;
        if (timer >= tapSpeed) {
            timer = 0;
            firstTap = false;
            secondTouchDown = false;
        }
    }
    if (secondTouchDown) ActivateFire();
}

void PlayerControllsV2::FirstTap() {
    firstTap = true;
    if (player) player->StopTorque();
}

void PlayerControllsV2::SecondTouchDown() {
    if (firstTap) secondTouchDown = true;
}

void PlayerControllsV2::SecondTouchUp() {
    // A release that ends no hold stops here, so thrust set from the keyboard is not cut.
    if (!secondTouchDown) return;
    DisableFire();
    timer = 0;
    firstTap = false;
    secondTouchDown = false;
}

void PlayerControllsV2::ActivateFire() {
    if (!player) return;
    player->fireActive = true;
    player->StopTorque();
}

void PlayerControllsV2::DisableFire() {
    if (!player) return;
    player->fireActive = false;
    player->StopTorque();
}

} // namespace game
