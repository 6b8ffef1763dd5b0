#pragma once
// Ties the settings' volume slider (0 … 1) to the master volume: every frame
// the slider's value becomes the master volume and the audio manager's.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace eng {
class Slider;
}

namespace game {

class AudioManager;

class SliderVolumeUpdate : public eng::Component {
public:
    eng::Ref<eng::Slider> slider;        // editor-set
    eng::Ref<AudioManager> audiomanager; // editor-set, or found on first use

    void update(float dt) override;

private:
    bool warnedNoSlider_ = false;
};

} // namespace game
