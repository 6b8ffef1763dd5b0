/*
 * Forwards a sound's name to its own scene's audio manager.
 */
#include "audio/PlaySound.h"

#include "audio/AudioManager.h"
#include "platform/core/Scene.h"

namespace game {

void PlaySound::Sound(const std::string& name) { AudioManager::PlayIn(scene(), name); }

} // namespace game
