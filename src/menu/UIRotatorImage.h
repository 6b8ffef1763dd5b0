#pragma once
// Swings a picture between +rotation and -rotation degrees, one swing every
// `duration` seconds; InvertRotation reverses the swing at once.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class UIRotatorImage : public eng::Component {
public:
    eng::Ref<eng::GameObject> object_to_rotate; // editor-set
    float rotation = 30;                        // editor-set: amplitude, degrees
    float duration = 1;                         // editor-set: seconds per swing
    float timer = 0;
    bool clockwise = true;

    void InvertRotation() { clockwise = !clockwise; }

    void start() override;
    void update(float dt) override;
};

} // namespace game
