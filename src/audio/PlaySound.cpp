/*
 * Looks the audio manager up on each call, so no reference to it is kept.
 */
#include "audio/PlaySound.h"

#include "audio/AudioManager.h"
#include "platform/core/Scene.h"

namespace game {

void PlaySound::Sound(const std::string& name) {
    if (AudioManager* audio = scene().findObjectOfType<AudioManager>()) audio->Play(name);
}

} // namespace game
