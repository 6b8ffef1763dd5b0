#pragma once
// A mono sound in memory: 16-bit PCM at a sample rate, mirrored into an
// OpenAL buffer while a device is live. The samples stay on the CPU side so
// durations are known (and sounds can be re-uploaded) on a silent device.
// Move-only. Destroying a clip stops and detaches every voice that uses it.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace eng {

class AudioVoice;

class AudioClip {
public:
    AudioClip() = default; // empty: plays nothing
    // sampleRate in Hz, 1000 … 192000; anything else logs a warning and gives an empty clip.
    AudioClip(std::vector<std::int16_t> samples, int sampleRate);
    // Float samples in -1 … 1 (values beyond are clipped; NaN becomes 0).
    static AudioClip fromFloat(std::span<const float> samples, int sampleRate);

    ~AudioClip();
    AudioClip(AudioClip&& other) noexcept;
    AudioClip& operator=(AudioClip&& other) noexcept;
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    bool empty() const { return samples_.empty(); }
    int sampleRate() const { return sampleRate_; }
    std::size_t sampleCount() const { return samples_.size(); }
    double duration() const; // seconds at pitch 1
    const std::vector<std::int16_t>& samples() const { return samples_; }

private:
    friend class AudioVoice;
    friend class AudioBackend;

    // The OpenAL buffer, uploaded on first use; 0 when silent or empty.
    unsigned buffer() const;
    void attach(AudioVoice* voice) const;
    void detach(AudioVoice* voice) const;
    void replaceVoice(AudioVoice* from, AudioVoice* to) const;
    void release();

    std::vector<std::int16_t> samples_;
    int sampleRate_ = 0;
    mutable unsigned buffer_ = 0;
    mutable std::vector<AudioVoice*> voices_;
};

} // namespace eng
