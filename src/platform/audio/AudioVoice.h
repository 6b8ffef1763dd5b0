#pragma once
// One playing sound: a clip with its volume, pitch and loop flag (an OpenAL
// source underneath). A scene component wraps one voice and forwards to it.
//
// The voice keeps its settings whether or not it holds a source; it takes one
// from the device's pool of AudioDevice::maxSources when it plays. When the
// device is silent, or every source is busy with a playing sound, the voice
// plays silently: isPlaying() is true from play() until the clip's duration
// divided by the pitch at play() has passed on AudioDevice::now(), and stays
// true until stop() for a looping voice. Move-only; main thread only.
namespace eng {

class AudioClip;

class AudioVoice {
public:
    AudioVoice() = default;
    ~AudioVoice();
    AudioVoice(AudioVoice&& other) noexcept;
    AudioVoice& operator=(AudioVoice&& other) noexcept;
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    // The clip is not owned and must outlive its use; a clip that is destroyed
    // first stops this voice and leaves it without a clip. A new clip stops the voice.
    void setClip(const AudioClip* clip);
    const AudioClip* clip() const { return clip_; }

    void setVolume(float volume); // 0 … 1, clamped
    float volume() const { return volume_; }
    // Silent while muted, playing on as before and keeping its volume.
    void setMuted(bool muted);
    bool muted() const { return muted_; }
    void setPitch(float pitch); // 0.1 … 3, clamped; 1 = as recorded, 2 = an octave up and twice as fast
    float pitch() const { return pitch_; }
    void setLoop(bool loop);
    bool loop() const { return loop_; }

    // Starts the clip from its beginning, restarting it if it is playing.
    // Without a clip (or with an empty one) nothing plays.
    void play();
    void stop();
    bool isPlaying() const;

private:
    friend class AudioClip;
    friend class AudioBackend;

    void release();
    void takeFrom(AudioVoice& other);
    void applyAll() const;
    float gain() const { return muted_ ? 0.0f : volume_; }
    void onClipDestroyed();
    void onClipMoved(const AudioClip* to) { clip_ = to; }
    void loseSource(); // the device took the source back

    const AudioClip* clip_ = nullptr;
    float volume_ = 1.0f;
    bool muted_ = false;
    float pitch_ = 1.0f;
    bool loop_ = false;
    int slot_ = -1;
    bool silentPlaying_ = false;
    double silentEnd_ = 0.0;
};

} // namespace eng
