/*
 * Polls the slider instead of listening for changes, so a volume set elsewhere lasts only until
 * the next update.
 */
#include "audio/SliderVolumeUpdate.h"

#include "audio/AudioManager.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Slider.h"

namespace game {

void SliderVolumeUpdate::update(float) {
    const eng::Slider* volumeSlider = slider.get();
    if (!volumeSlider) {
        if (!warnedNoSlider_) eng::Log::warning("SliderVolumeUpdate: no slider set");
        warnedNoSlider_ = true;
        return;
    }
    const float value = volumeSlider->value();
    // Set here as well as through the manager, so the slider works even when no manager is found.
    eng::AudioDevice::setMasterVolume(value);
    if (!audiomanager) audiomanager = scene().findObjectOfType<AudioManager>();
    if (AudioManager* audio = audiomanager.get()) audio->SetVolume(value);
}

} // namespace game
