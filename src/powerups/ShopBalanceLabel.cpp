/*
 * Polls the cube count and rewrites the text on a change; shown_ starts at -1, so a balance of 0
 * is written too.
 */
#include "powerups/ShopBalanceLabel.h"

#include "flow/GameManager.h"
#include "platform/core/Scene.h"
#include "platform/ui/Text.h"

namespace game {

void ShopBalanceLabel::update(float) {
    if (!gm_) gm_ = scene().findObjectOfType<GameManager>();
    if (!gm_ || !label) return;
    const int cubes = gm_->GetCubeCount();
    if (cubes == shown_) return;
    shown_ = cubes;
    label->text = std::to_string(cubes);
}

} // namespace game
