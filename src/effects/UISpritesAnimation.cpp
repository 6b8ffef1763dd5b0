/*
 * Adds up frame time and moves on by at most one sprite per update, however long the frame was.
 */
#include "effects/UISpritesAnimation.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace game {

void UISpritesAnimation::start() { image = gameObject().getComponent<eng::Image>(); }

void UISpritesAnimation::update(float dt) {
    if (sprites.empty()) return;
    const int count = static_cast<int>(sprites.size());
    timer += dt;
    // With a duration of 1 and four sprites, the picture changes every 0.25 seconds.
    if (timer < duration / static_cast<float>(count)) return;
    timer = 0;
    if (index < 0 || index >= count) index = 0;
    if (eng::Image* shown = image.get()) shown->sprite = sprites[static_cast<size_t>(index)];
    index = (index + 1) % count;
}

} // namespace game
