#pragma once
// The run's keys (Esc is also a phone's back button): Esc pauses, and
// resumes whoever paused. After a crash Space or Enter go on from "Tap to
// continue"; on the final panel they start a new run and Esc goes to the
// menu. While an ad is on screen the keys are the ad's.
#include "platform/core/Component.h"

namespace game {

class GameManager;
class GameOverUIManager;

class RunShortcuts : public eng::Component {
public:
    eng::Ref<GameManager> manager; // editor-set

    void update(float dt) override;
};

} // namespace game
