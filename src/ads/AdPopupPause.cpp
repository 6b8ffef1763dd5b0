/*
 * Freezes time and pauses the player on enable; holding_ lets onDisable undo only a hold that
 * onEnable took, so a popup opened without a running game changes nothing.
 */
#include "ads/AdPopupPause.h"

#include "flow/GameManager.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "rocket/Player.h"

namespace game {

void AdPopupPause::onEnable() {
    auto* gm = scene().findObjectOfType<GameManager>();
    if (!gm || gm->isGameOver) return;
    holding_ = true;
    eng::Time::setTimeScale(0);
    if (gm->rocket)
        if (auto* p = gm->rocket->getComponent<Player>()) p->Pause();
}

void AdPopupPause::onDisable() {
    if (!holding_) return;
    holding_ = false;
    auto* gm = scene().findObjectOfType<GameManager>();
    if (gm && !gm->pause && !gm->isGameOver) gm->Resume();
}

} // namespace game
