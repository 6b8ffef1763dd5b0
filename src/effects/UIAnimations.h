#pragma once
// Shrinks a control away after a delay (a reward that has been taken) and
// brings it back at full size.
#include "platform/core/Component.h"
#include "platform/render/Sprite.h"

namespace game {

class UIAnimations : public eng::Component {
public:
    float shrink_duration = 0.3f; // editor-set: seconds the shrink takes
    float shrink_delay = 0;       // editor-set: seconds before it starts

    void Shrink();
    // Full size at once; a shrink still waiting out its delay is called off.
    void ResetSize();
    // Shows `sprite` on the first image among the control's children.
    void ChangeSprite(eng::SpritePtr sprite);

    eng::Routine ShrinkDelay(float time, float delay);

private:
    eng::RoutineHandle pendingShrink_ = 0;
};

} // namespace game
