#pragma once
// The start screen's button operations: start a run, quit, the click sound,
// the steering direction switch and the volume slider's set-up. Scene
// controls call them.
#include <array>
#include <string>

#include "platform/core/Component.h"

namespace eng {
class Slider;
}

namespace game {

class SliderVolumeUpdate;
class UIRotatorImage;
class UIFlipImage;

class MenuManager : public eng::Component {
public:
    eng::Ref<UIRotatorImage> options_rocket_controls_rocket_image; // editor-set
    eng::Ref<UIFlipImage> options_rocket_controls_button_image;    // editor-set
    eng::Ref<eng::Slider> volume_slider;                           // editor-set
    // Editor-set: the slider's volume link, running only while the slider is
    // held (it writes a log line every frame it runs).
    eng::Ref<SliderVolumeUpdate> volume_updater;
    // Editor-set: what the report calls the panels at the main, left and right camera stops.
    std::array<std::string, 3> panel_names{"main", "left", "right"};

    void launchPlayScene();
    void QuitGame();
    void PlayButtonSound();
    void OptionsFlipRocketControls();
    void UpdateVolumeSlider();
    // Saves the settings now (the volume is otherwise saved only by a run).
    void SaveSettings();
    // The volume slider is pressed, and let go: once the frame has applied
    // the new volume, a click sounds at it and it is saved.
    void VolumeSliderPressed();
    void VolumeSliderReleased();

    // The two pictures are drawn for the default direction; when the stored
    // one is the other, they are switched once the menu has started.
    void start() override;
    eng::Routine ShowStoredDirection();
    eng::Routine FinishVolumeChange();
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override { saveChangedVolume(); }
    void writeReport(nlohmann::json& game) const override;

private:
    // A volume still being dragged when the launch ends or goes to the
    // background is saved then; otherwise nothing is written, so a player who
    // only looked at the menu still has no save file.
    void saveChangedVolume();
    float savedVolume_ = 1;
};

} // namespace game
