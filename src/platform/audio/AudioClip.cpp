/*
 * Holds mono 16-bit samples and uploads them to an OpenAL buffer the first time one is asked for.
 * A nonzero sampleRate_ also means that the clip is registered with AudioBackend, which keeps its
 * address. Attached voices point at the clip as well, so a move must update both the registry and
 * the voices, and release() must undo both.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioVoice.h"
#include "platform/core/Log.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace eng {

AudioClip::AudioClip(std::vector<std::int16_t> samples, int sampleRate) {
    // A rejected clip keeps rate 0 and no samples, so it has no duration and gets no buffer.
    if (sampleRate < 1000 || sampleRate > 192000) {
        Log::warning("Audio: clip with sample rate " + std::to_string(sampleRate) + " Hz ignored");
        return;
    }
    samples_ = std::move(samples);
    sampleRate_ = sampleRate;
    AudioBackend::addClip(this);
}

AudioClip AudioClip::fromFloat(std::span<const float> samples, int sampleRate) {
    std::vector<std::int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float x) {
        // clamp lets NaN through, and lround has no defined result for it.
        if (std::isnan(x)) return std::int16_t{0};
        // 1.0 gives 32767, -1.0 gives -32767, and 0.5 gives 16383.5, rounded to 16384.
        return static_cast<std::int16_t>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f));
    });
    return AudioClip(std::move(pcm), sampleRate);
}

AudioClip::~AudioClip() { release(); }

AudioClip::AudioClip(AudioClip&& other) noexcept
    : samples_(std::move(other.samples_)), sampleRate_(std::exchange(other.sampleRate_, 0)),
      buffer_(std::exchange(other.buffer_, 0)), voices_(std::move(other.voices_)) {
    other.samples_.clear();
    // Emptied so that the destructor of other does not tell these voices their clip is gone.
    other.voices_.clear();
    for (AudioVoice* v : voices_)
        v->onClipMoved(this);
    // A default-built or rejected clip was never registered.
    if (sampleRate_) AudioBackend::replaceClip(&other, this);
}

AudioClip& AudioClip::operator=(AudioClip&& other) noexcept {
    if (this == &other) return *this;
    // Drops this clip's own voices, buffer and registration first. replaceClip then turns the
    // entry of other into this one, so the clip is not listed twice.
    release();
    samples_ = std::move(other.samples_);
    sampleRate_ = std::exchange(other.sampleRate_, 0);
    buffer_ = std::exchange(other.buffer_, 0);
    voices_ = std::move(other.voices_);
    other.samples_.clear();
    other.voices_.clear();
    for (AudioVoice* v : voices_)
        v->onClipMoved(this);
    if (sampleRate_) AudioBackend::replaceClip(&other, this);
    return *this;
}

// The list is emptied before the loop, so a voice calling detach() from onClipDestroyed() cannot
// alter the list being walked.
void AudioClip::release() {
    // Voices first: OpenAL refuses to delete a buffer that a source still holds.
    for (AudioVoice* v : std::exchange(voices_, {}))
        v->onClipDestroyed();
    if (buffer_) alDeleteBuffers(1, &buffer_);
    buffer_ = 0;
    if (sampleRate_) AudioBackend::removeClip(this);
    samples_.clear();
    sampleRate_ = 0;
}

// With one channel, samples are frames: 22050 samples at 44100 Hz last 0.5 s.
double AudioClip::duration() const { return sampleRate_ ? static_cast<double>(samples_.size()) / sampleRate_ : 0.0; }

unsigned AudioClip::buffer() const {
    // Returns the cached id, or 0 when there are no samples or no live device. Failures below
    // leave buffer_ at 0, so a later call tries again.
    if (buffer_ || samples_.empty() || !AudioBackend::ensureLive()) return buffer_;
    alGetError();
    ALuint id = 0;
    alGenBuffers(1, &id);
    if (alGetError() != AL_NO_ERROR) {
        Log::warning("Audio: no buffer for a clip, it plays silently");
        return 0;
    }
    // OpenAL takes its own copy. samples_ is kept so that the buffer can be rebuilt after the
    // device has been closed.
    alBufferData(id, AL_FORMAT_MONO16, samples_.data(), static_cast<ALsizei>(samples_.size() * sizeof(std::int16_t)),
                 sampleRate_);
    if (alGetError() != AL_NO_ERROR) {
        // The id exists although the upload failed, and would leak if it were not deleted here.
        alDeleteBuffers(1, &id);
        Log::warning("Audio: clip upload failed, it plays silently");
        return 0;
    }
    buffer_ = id;
    return buffer_;
}

void AudioClip::attach(AudioVoice* voice) const { voices_.push_back(voice); }

void AudioClip::detach(AudioVoice* voice) const { std::erase(voices_, voice); }

// For a voice that changes address: its entry is swapped in place, so later notices reach the new
// object.
void AudioClip::replaceVoice(AudioVoice* from, AudioVoice* to) const {
    std::replace(voices_.begin(), voices_.end(), from, to);
}

} // namespace eng
