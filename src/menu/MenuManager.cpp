/*
 * Carries out the start screen's operations by passing them to the engine, the audio and the data
 * manager found in the scene. The steering flag lives in the data manager, while the two pictures
 * only toggle, so they stay in step with it by being switched once at start if needed and once per
 * change. The volume is tracked by comparing the device's master volume with the value noted at
 * the start or the last save.
 */
#include "menu/MenuManager.h"

#include <nlohmann/json.hpp>

#include "audio/AudioManager.h"
#include "audio/SliderVolumeUpdate.h"
#include "audio/SoundNames.h"
#include "menu/MenuCameraMovement.h"
#include "menu/UIFlipImage.h"
#include "menu/UIRotatorImage.h"
#include "persistence/DataManager.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/ui/Slider.h"

namespace game {

void MenuManager::launchPlayScene() { eng::Engine::current().loadScene("Game"); }

void MenuManager::QuitGame() {
    // In a browser an ended program leaves a black page until a reload.
    if (eng::Engine::current().canQuit()) eng::Engine::current().requestQuit();
}

void MenuManager::PlayButtonSound() { AudioManager::PlayIn(scene(), sound::UIClick); }

void MenuManager::OptionsFlipRocketControls() {
    if (DataManager* data = scene().findObjectOfType<DataManager>()) data->SwitchRocketControlls();
    // Both calls toggle relative to the current picture and set no absolute state, so each change
    // of the flag needs exactly one of each.
    if (UIRotatorImage* rocket = options_rocket_controls_rocket_image.get()) rocket->InvertRotation();
    if (UIFlipImage* button = options_rocket_controls_button_image.get()) button->FlipImage();
    PlayButtonSound();
}

void MenuManager::UpdateVolumeSlider() {
    if (eng::Slider* slider = volume_slider.get()) slider->setValue(eng::AudioDevice::masterVolume());
}

void MenuManager::SaveSettings() {
    if (DataManager* data = scene().findObjectOfType<DataManager>()) data->SaveData();
    // The new baseline: a later pause or quit writes again only if the volume has moved since.
    savedVolume_ = eng::AudioDevice::masterVolume();
}

void MenuManager::saveChangedVolume() {
    if (eng::AudioDevice::masterVolume() != savedVolume_) SaveSettings();
}

void MenuManager::VolumeSliderPressed() {
    if (SliderVolumeUpdate* link = volume_updater.get()) link->setEnabled(true);
}

void MenuManager::VolumeSliderReleased() { startRoutine(FinishVolumeChange()); }

eng::Routine MenuManager::FinishVolumeChange() {
    // The link must stay enabled for the rest of this frame to pass on the slider's last value;
    // the click and the save after it then use the final volume.
    co_await eng::WaitEndOfFrame{};
    if (SliderVolumeUpdate* link = volume_updater.get()) link->setEnabled(false);
    PlayButtonSound();
    SaveSettings();
}

void MenuManager::onApplicationPause(bool paused) {
    if (paused) saveChangedVolume();
}

// The slider's set-up: it starts at the master volume, before its first frame pushes it back.
void MenuManager::start() {
    savedVolume_ = eng::AudioDevice::masterVolume(); // as the save file holds it, or the default
    UpdateVolumeSlider();
    const DataManager* data = scene().findObjectOfType<DataManager>();
    // The default is false, which the pictures already show, so only a stored true needs the
    // switch.
    if (data && data->isRocketRotationClockWise) startRoutine(ShowStoredDirection());
}

// After the first frame, once the rotator has set itself up for the default.
eng::Routine MenuManager::ShowStoredDirection() {
    co_await eng::WaitEndOfFrame{};
    if (UIRotatorImage* rocket = options_rocket_controls_rocket_image.get()) rocket->InvertRotation();
    if (UIFlipImage* button = options_rocket_controls_button_image.get()) button->FlipImage();
}

void MenuManager::writeReport(nlohmann::json& game) const {
    nlohmann::json menu;
    const MenuCameraMovement* camera = scene().findObjectOfType<MenuCameraMovement>();
    const MenuCameraMovement::Stop stop = camera ? camera->stop() : MenuCameraMovement::Stop::Main;
    // The stop's enum value is the index: Main 0, Left 1, Right 2, so the names must keep that
    // order.
    menu["panel"] = panel_names[static_cast<size_t>(stop)];
    menu["cameraStop"] = MenuCameraMovement::stopName(stop);
    if (const DataManager* data = scene().findObjectOfType<DataManager>())
        menu["rotationClockwise"] = data->isRocketRotationClockWise;
    menu["volume"] = eng::AudioDevice::masterVolume();
    if (const eng::Slider* slider = volume_slider.get()) menu["volumeSlider"] = slider->value();
    game["menu"] = std::move(menu);
}

} // namespace game
