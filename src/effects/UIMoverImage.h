#pragma once
// Moves an element back and forth between two anchors, one crossing every
// `duration` seconds, resting for the one frame in which it turns round.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class UIMoverImage : public eng::Component {
public:
    eng::Ref<eng::GameObject> object_to_move;            // editor-set
    eng::Ref<eng::GameObject> left_anchor, right_anchor; // editor-set
    float duration = 1;                                  // editor-set: seconds for one crossing
    float interpolation = 0;
    float timer = 0;
    bool direction_right = true;

    void start() override;
    void update(float dt) override;
};

} // namespace game
