/*
 * Swaps the shared clip, then points the voice, which owns none, at it.
 */
#include "platform/audio/AudioSource.h"

namespace eng {

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
    clip_ = std::move(clip);
    voice_.setClip(clip_.get());
}

} // namespace eng
