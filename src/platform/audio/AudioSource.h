#pragma once
// A scene component that plays one clip on its own voice: the rocket's
// engine, the repeller's hum, each named sound of the audio manager.
// Stops when its object is disabled or destroyed.
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioVoice.h"
#include "platform/core/Component.h"

namespace eng {

class AudioSource : public Component {
public:
    // Shared so that many sources (and scene loads) can hold one clip.
    void setClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }

    void setVolume(float volume) { voice_.setVolume(volume); }
    float volume() const { return voice_.volume(); }
    void setMuted(bool muted) { voice_.setMuted(muted); }
    bool muted() const { return voice_.muted(); }
    void setPitch(float pitch) { voice_.setPitch(pitch); }
    float pitch() const { return voice_.pitch(); }
    void setLoop(bool loop) { voice_.setLoop(loop); }
    bool loop() const { return voice_.loop(); }

    void play() { voice_.play(); }
    void stop() { voice_.stop(); }
    bool isPlaying() const { return voice_.isPlaying(); }

    void onDisable() override { voice_.stop(); }

private:
    std::shared_ptr<const AudioClip> clip_;
    AudioVoice voice_;
};

} // namespace eng
