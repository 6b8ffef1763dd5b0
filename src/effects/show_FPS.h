#pragma once
// Frames per second on the label of this object, from a smoothed frame time.
#include "platform/core/Component.h"

namespace eng {
class Text;
}

namespace game {

class show_FPS : public eng::Component {
public:
    // The largest rate shown: the smoothed time tends to 0 while the game is paused.
    static constexpr int kMaxShown = 9999;

    eng::Ref<eng::Text> text;
    float deltaTime = 0; // smoothed frame time, seconds

    void start() override;
    void update(float dt) override;
};

} // namespace game
