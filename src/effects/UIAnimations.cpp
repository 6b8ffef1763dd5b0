/*
 * Scales one control through tweens and swaps its child image. A shrink first waits in a routine
 * whose handle is kept in pendingShrink_, so that a second shrink or a reset can stop it during
 * the wait.
 */
#include "effects/UIAnimations.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace game {

void UIAnimations::Shrink() {
    stopRoutine(pendingShrink_);
    pendingShrink_ = startRoutine(ShrinkDelay(shrink_duration, shrink_delay));
}

eng::Routine UIAnimations::ShrinkDelay(float time, float delay) {
    co_await eng::WaitSeconds{delay};
    // The wait is over, so the handle is dropped before a later stopRoutine could be given it.
    pendingShrink_ = 0;
    eng::Tween::scale(gameObject(), {0, 0, 0}, time).ease(eng::Ease::Linear);
}

void UIAnimations::ResetSize() {
    stopRoutine(pendingShrink_);
    pendingShrink_ = 0;
    eng::Tween::scale(gameObject(), {1, 1, 1}, 0);
}

void UIAnimations::ChangeSprite(eng::SpritePtr sprite) {
    for (const eng::Transform* child : transform().children())
        if (auto* image = child->gameObject().getComponent<eng::Image>()) {
            // Moving inside the loop works because the return follows at once.
            image->sprite = std::move(sprite);
            return;
        }
}

} // namespace game
