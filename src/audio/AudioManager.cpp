/*
 * Gives each configured sound its own audio source at awake(), then plays sounds by looking their
 * names up in that list. PlayIn() finds the manager through a scene, so callers need no reference
 * to it. Volume changes go to the audio device's master volume, with a copy kept in `volume`.
 */
#include "audio/AudioManager.h"

#include <nlohmann/json.hpp>

#include "audio/VolumeText.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SingleInstance.h"

namespace game {

eng::Ref<eng::GameObject> AudioManager::instance;

void AudioManager::awake() {
    eng::claimSingleInstance(instance, gameObject());

    for (Sound& sound : sounds) {
        eng::AudioSource& source = gameObject().addComponent<eng::AudioSource>();
        source.setClip(sound.clip);
        source.setVolume(sound.volume);
        source.setPitch(sound.pitch);
        sound.source = &source;
    }
}

void AudioManager::Play(std::string_view name) {
    // The first entry with the name wins, and an unknown name plays nothing.
    for (Sound& sound : sounds) {
        if (sound.name != name) continue;
        // Empty until awake() has made the sources.
        if (eng::AudioSource* source = sound.source.get()) source->play();
        return;
    }
}

void AudioManager::PlayIn(const eng::Scene& scene, std::string_view name) {
    if (AudioManager* audio = scene.findObjectOfType<AudioManager>()) audio->Play(name);
}

void AudioManager::SetVolume(float value) {
    eng::Log::info("Setting volume: " + volumeText(value));
    volume = value;
    eng::AudioDevice::setMasterVolume(value);
}

void AudioManager::AdjustVolume(float value) {
    eng::Log::info("Adjusting volume: " + volumeText(value));
    volume = value;
    eng::AudioDevice::setMasterVolume(value);
}

void AudioManager::writeReport(nlohmann::json& game) const {
    // A duplicate that is about to go does not speak for the launch.
    if (instance.get() != &gameObject()) return;
    // Both values are reported because the device's volume can also be set without going through
    // this manager.
    game["masterVolume"] = eng::AudioDevice::masterVolume();
    game["audioManagerVolume"] = volume;
}

} // namespace game
