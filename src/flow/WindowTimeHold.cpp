/*
 * Forces the time scale to 0 while enabled; the GameManager looked up in onEnable decides in
 * onDisable whether time may go back to 1.
 */
#include "flow/WindowTimeHold.h"

#include "flow/GameManager.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace game {

void WindowTimeHold::onEnable() {
    gm_ = scene().findObjectOfType<GameManager>();
    eng::Time::setTimeScale(0);
}

void WindowTimeHold::update(float) {
    if (eng::Time::timeScale() != 0) eng::Time::setTimeScale(0);
}

void WindowTimeHold::onDisable() {
    if (gm_ && gm_->destroyed()) return; // the scene is going away
    if (!(gm_ && gm_->pause)) eng::Time::setTimeScale(1);
}

} // namespace game
