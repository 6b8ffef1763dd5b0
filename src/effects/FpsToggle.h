#pragma once
// A development aid: shows or hides the frames-per-second display. It starts
// as the settings' "developer.showFps" says and F3 switches it; the choice
// holds for the rest of the launch, across scene loads.
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class FpsToggle : public eng::Component {
public:
    // Shown or not in this launch; unset until the settings have been read.
    static std::optional<bool> shown;

    eng::Ref<eng::GameObject> display; // editor-set: the display's object

    void start() override;
    void update(float dt) override;

    // The "developer.showFps" setting; false (after a warning) when it is not a boolean.
    static bool showFpsSetting();
};

} // namespace game
