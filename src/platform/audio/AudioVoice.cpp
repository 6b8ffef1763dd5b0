/*
 * Setters store each value first and pass it to OpenAL only while slot_ names a source, so a voice
 * without one loses nothing. play() takes a source if needed, and applyAll() then brings it up to
 * date. stop() keeps the source for the next play(), until release() or loseSource() drops it. The
 * clip and the source pool refer to the voice by address, so moves and destruction must update
 * both.
 */
#include "platform/audio/AudioVoice.h"

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace eng {

AudioVoice::~AudioVoice() { release(); }

AudioVoice::AudioVoice(AudioVoice&& other) noexcept { takeFrom(other); }

AudioVoice& AudioVoice::operator=(AudioVoice&& other) noexcept {
    if (this != &other) {
        release();
        takeFrom(other);
    }
    return *this;
}

void AudioVoice::release() {
    if (slot_ >= 0) AudioBackend::releaseSource(slot_);
    slot_ = -1;
    if (clip_) clip_->detach(this);
    clip_ = nullptr;
    silentPlaying_ = false;
}

// Expects this voice to hold no clip or source, as after release(), since both are overwritten.
// `other` ends with neither, so its destructor has nothing to give back.
void AudioVoice::takeFrom(AudioVoice& other) {
    clip_ = std::exchange(other.clip_, nullptr);
    volume_ = other.volume_;
    muted_ = other.muted_;
    pitch_ = other.pitch_;
    loop_ = other.loop_;
    slot_ = std::exchange(other.slot_, -1);
    silentPlaying_ = std::exchange(other.silentPlaying_, false);
    silentEnd_ = other.silentEnd_;
    if (clip_) clip_->replaceVoice(&other, this);
    if (slot_ >= 0) AudioBackend::moveSource(slot_, this);
}

void AudioVoice::setClip(const AudioClip* clip) {
    if (clip == clip_) return;
    stop();
    if (clip_) clip_->detach(this);
    clip_ = clip;
    if (clip_) clip_->attach(this);
    // OpenAL refuses a new buffer on a playing source, hence the stop() above.
    if (slot_ >= 0) alSourcei(AudioBackend::sourceId(slot_), AL_BUFFER, clip_ ? clip_->buffer() : 0);
}

void AudioVoice::setVolume(float volume) {
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    if (slot_ >= 0) alSourcef(AudioBackend::sourceId(slot_), AL_GAIN, gain());
}

void AudioVoice::setMuted(bool muted) {
    muted_ = muted;
    if (slot_ >= 0) alSourcef(AudioBackend::sourceId(slot_), AL_GAIN, gain());
}

void AudioVoice::setPitch(float pitch) {
    // std::clamp would let NaN through; the 0.1 floor also keeps play() from dividing by zero.
    pitch_ = std::isnan(pitch) ? 1.0f : std::clamp(pitch, 0.1f, 3.0f);
    if (slot_ >= 0) alSourcef(AudioBackend::sourceId(slot_), AL_PITCH, pitch_);
}

void AudioVoice::setLoop(bool loop) {
    loop_ = loop;
    if (slot_ >= 0) alSourcei(AudioBackend::sourceId(slot_), AL_LOOPING, loop_ ? AL_TRUE : AL_FALSE);
}

void AudioVoice::play() {
    stop();
    if (!clip_ || clip_->empty()) return;
    if (slot_ < 0) {
        slot_ = AudioBackend::acquireSource(this);
        if (slot_ >= 0) applyAll();
    }
    if (slot_ >= 0 && clip_->buffer()) {
        alSourcePlay(AudioBackend::sourceId(slot_));
        return;
    }
    // Reached without a source or a buffer. The end is fixed here: a 3 s clip at pitch 2 ends 1.5
    // s from now, and a later setPitch() does not move it.
    silentPlaying_ = true;
    silentEnd_ = AudioDevice::now() + clip_->duration() / pitch_;
}

void AudioVoice::stop() {
    silentPlaying_ = false;
    if (slot_ >= 0) alSourceStop(AudioBackend::sourceId(slot_));
}

bool AudioVoice::isPlaying() const {
    if (silentPlaying_) return loop_ || AudioDevice::now() < silentEnd_;
    if (slot_ < 0) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(AudioBackend::sourceId(slot_), AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void AudioVoice::applyAll() const {
    const ALuint source = AudioBackend::sourceId(slot_);
    alSourcei(source, AL_BUFFER, clip_ ? clip_->buffer() : 0);
    alSourcef(source, AL_GAIN, gain());
    alSourcef(source, AL_PITCH, pitch_);
    alSourcei(source, AL_LOOPING, loop_ ? AL_TRUE : AL_FALSE);
}

void AudioVoice::onClipDestroyed() {
    stop();
    if (slot_ >= 0) alSourcei(AudioBackend::sourceId(slot_), AL_BUFFER, 0);
    clip_ = nullptr;
}

// Settings and clip stay, so a later play() can take another source.
void AudioVoice::loseSource() {
    slot_ = -1;
    silentPlaying_ = false;
}

} // namespace eng
