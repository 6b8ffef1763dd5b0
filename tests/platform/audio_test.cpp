// The audio layer on both kinds of output: a live OpenAL device (the null
// driver under ctest) and the silent output used when no device opens.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioVoice.h"
#include "platform/core/Log.h"

#include <AL/al.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

using eng::AudioClip;
using eng::AudioDevice;
using eng::AudioVoice;

namespace {

// Clips, voices and the process-wide AudioDevice are tested together, using a generated sine at
// half amplitude in place of sound files. A test opens the device, or lets a voice open it,
// attaches clips to voices and then asks the voices whether they play. Playing and being audible
// are separate matters: a voice without an OpenAL source still keeps its state and timing. Clips
// and voices are linked both ways, so destroying or moving either one has to update the other.
AudioClip tone(double seconds, int rate = 22050) {
    std::vector<float> s(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = 0.5f * std::sin(6.2831853f * 440.0f * float(i) / rate);
    return AudioClip::fromFloat(s, rate);
}

// Each test starts from an undecided device and leaves it so.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override { AudioDevice::close(); }
    void TearDown() override {
        AudioDevice::close();
        // The clock may be a lambda that refers to a local of the finished test, so it must not
        // stay installed.
        AudioDevice::setClock(nullptr);
        // Closing the device does not reset the master volume, so it is put back by hand.
        AudioDevice::setMasterVolume(1.0f);
    }
};

TEST_F(AudioTest, SilentOutputKeepsEveryStateAndTimesSoundsOnItsClock) {
    eng::LogCapture log;
    // The result says whether the output is live, not whether opening worked: isOpen() is true
    // below although this returns false.
    EXPECT_FALSE(AudioDevice::open(false));
    EXPECT_FALSE(AudioDevice::open(true)) << "the first open decides";
    EXPECT_TRUE(AudioDevice::isOpen());
    EXPECT_FALSE(AudioDevice::isLive());

    // Values are clamped to 0..1. The last row leaves 0.25 behind, which the NaN check then
    // expects to find unchanged.
    struct {
        float set, expect;
    } volumes[] = {{0.5f, 0.5f}, {2.0f, 1.0f}, {-1.0f, 0.0f}, {0.25f, 0.25f}};
    for (auto v : volumes) {
        AudioDevice::setMasterVolume(v.set);
        EXPECT_FLOAT_EQ(AudioDevice::masterVolume(), v.expect) << v.set;
    }
    AudioDevice::setMasterVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(AudioDevice::masterVolume(), 0.25f);
    EXPECT_TRUE(log.contains("master volume NaN ignored"));

    double now = 100.0;
    AudioDevice::setClock([&] { return now; });
    AudioClip clip = tone(1.0);
    EXPECT_DOUBLE_EQ(clip.duration(), 1.0);
    AudioVoice voice;
    voice.setClip(&clip);
    voice.setVolume(0.8f);
    voice.setPitch(2.0f); // twice as fast: over after half a second
    voice.play();
    EXPECT_TRUE(voice.isPlaying());
    // One second at double pitch lasts 0.5 seconds: at 0.45 the voice still plays, at 0.55 it is
    // over.
    now += 0.45;
    EXPECT_TRUE(voice.isPlaying());
    now += 0.1;
    EXPECT_FALSE(voice.isPlaying());

    voice.setLoop(true);
    voice.play();
    now += 1000.0;
    EXPECT_TRUE(voice.isPlaying()) << "a loop plays until stopped";
    voice.stop();
    EXPECT_FALSE(voice.isPlaying());
}

TEST_F(AudioTest, NothingPlaysWithoutSamples) {
    for (bool useDevice : {false, true}) {
        AudioDevice::close();
        AudioDevice::open(useDevice);
        const AudioClip empty;
        // A sample rate of zero is refused, so the clip is empty despite its 100 samples.
        const AudioClip rejected(std::vector<std::int16_t>(100, 0), 0);
        EXPECT_TRUE(rejected.empty());
        for (const AudioClip* clip : std::array<const AudioClip*, 3>{nullptr, &empty, &rejected}) {
            AudioVoice voice;
            voice.setClip(clip);
            // Looping rules out that the voice merely reached the end of its sound.
            voice.setLoop(true);
            voice.play();
            EXPECT_FALSE(voice.isPlaying()) << "device " << useDevice;
        }
    }
}

TEST_F(AudioTest, VoiceSettingsStayInRange) {
    struct {
        float set, volume, pitch;
    } cases[] = {
        {0.3f, 0.3f, 0.3f},
        {-1.0f, 0.0f, 0.1f},
        {5.0f, 1.0f, 3.0f},
        {std::numeric_limits<float>::quiet_NaN(), 0.0f, 1.0f},
    };
    for (bool useDevice : {false, true}) {
        AudioDevice::close();
        AudioDevice::open(useDevice);
        AudioClip clip = tone(0.5);
        AudioVoice voice;
        voice.setClip(&clip);
        voice.play(); // holds a source when live, so the values reach OpenAL
        for (auto c : cases) {
            voice.setVolume(c.set);
            voice.setPitch(c.set);
            EXPECT_FLOAT_EQ(voice.volume(), c.volume) << c.set;
            EXPECT_FLOAT_EQ(voice.pitch(), c.pitch) << c.set;
        }
    }
}

// Run with either outcome of open(): live under the null driver, silent without a device.
TEST_F(AudioTest, DestroyingAClipStopsAndDetachesItsVoices) {
    AudioDevice::open();
    // Held by pointer so that the clip can be destroyed while the voices attached to it live on.
    auto clip = std::make_unique<AudioClip>(tone(5.0));
    AudioVoice a, b;
    for (AudioVoice* v : {&a, &b}) {
        v->setClip(clip.get());
        // A looping voice does not end by itself, so the silence after the reset comes from losing
        // the clip.
        v->setLoop(true);
        v->play();
        EXPECT_TRUE(v->isPlaying());
    }
    clip.reset();
    for (AudioVoice* v : {&a, &b}) {
        EXPECT_EQ(v->clip(), nullptr);
        EXPECT_FALSE(v->isPlaying());
        // Playing without a clip has to be harmless and leave the voice stopped.
        v->play();
        EXPECT_FALSE(v->isPlaying());
    }
    AudioClip next = tone(5.0);
    a.setClip(&next);
    a.play();
    EXPECT_TRUE(a.isPlaying()) << "a detached voice takes a new clip";
}

TEST_F(AudioTest, MovedClipsAndVoicesKeepTheirLinks) {
    AudioDevice::open();
    AudioClip first = tone(5.0);
    AudioVoice voice;
    voice.setClip(&first);
    voice.setVolume(0.4f);
    voice.setLoop(true);
    {
        AudioClip moved = std::move(first);
        EXPECT_TRUE(first.empty());
        // The voice refers to its clip by address, so the move has to point it at the new object.
        EXPECT_EQ(voice.clip(), &moved);
        voice.play();
        EXPECT_TRUE(voice.isPlaying());

        // Moving a playing voice carries its clip, volume and playback along and leaves the old
        // one detached and stopped.
        AudioVoice taken = std::move(voice);
        EXPECT_EQ(voice.clip(), nullptr);
        EXPECT_FALSE(voice.isPlaying());
        EXPECT_EQ(taken.clip(), &moved);
        EXPECT_TRUE(taken.isPlaying());
        EXPECT_FLOAT_EQ(taken.volume(), 0.4f);

        voice = std::move(taken); // back again, then the clip goes while it plays
        EXPECT_TRUE(voice.isPlaying());
    }
    // `moved` was destroyed at the end of the block while this voice was attached to it.
    EXPECT_EQ(voice.clip(), nullptr);
    EXPECT_FALSE(voice.isPlaying());
}

TEST_F(AudioTest, MoreVoicesThanSourcesAllPlay) {
    eng::LogCapture log;
    const bool live = AudioDevice::open();
    // Silent output has no sources, so no voice counts as audible there.
    const int sources = live ? AudioDevice::maxSources : 0;
    AudioClip clip = tone(2.0);
    const int total = AudioDevice::maxSources + 8;
    std::vector<AudioVoice> voices(total);
    for (AudioVoice& v : voices) {
        v.setClip(&clip);
        v.setLoop(true);
        v.play();
    }
    // The eight voices beyond the source limit report playing just like the others.
    for (const AudioVoice& v : voices)
        EXPECT_TRUE(v.isPlaying());
    EXPECT_EQ(AudioDevice::audibleCount(), sources);
    // The notice is expected on a live device and must be absent on silent output, where no source
    // can run out.
    EXPECT_EQ(log.contains("further sounds play silently"), live);

    // Once the first voices stop, the last ones are heard on the sources they leave.
    for (AudioVoice& v : voices)
        v.stop();
    for (int i = AudioDevice::maxSources; i < total; ++i)
        voices[i].play();
    // Only the eight restarted voices want a source now, and all of them get one.
    EXPECT_EQ(AudioDevice::audibleCount(), live ? 8 : 0);
    for (int i = 0; i < total; ++i)
        EXPECT_EQ(voices[i].isPlaying(), i >= AudioDevice::maxSources) << i;
    for (AudioVoice& v : voices)
        v.play();
    // Restarting everything fills the sources again but does not exceed their number.
    EXPECT_EQ(AudioDevice::audibleCount(), sources);
}

TEST_F(AudioTest, CloseKeepsClipsAndVoicesUsable) {
    AudioDevice::open();
    AudioClip clip = tone(5.0);
    AudioVoice voice;
    voice.setClip(&clip);
    voice.setLoop(true);
    voice.play();
    // Closed while the voice is looping; the voice keeps its clip and can be played again.
    AudioDevice::close();
    EXPECT_FALSE(AudioDevice::isOpen());
    voice.play(); // opens the device again on first use
    EXPECT_TRUE(AudioDevice::isOpen());
    EXPECT_TRUE(voice.isPlaying());
}

TEST_F(AudioTest, MasterVolumeIsTheListenerGain) {
    // No listener exists to receive the value yet, so the device has to store it and apply it on
    // opening.
    AudioDevice::setMasterVolume(0.3f); // set before the device opens
    if (!AudioDevice::open()) GTEST_SKIP() << "no audio device here";
    auto listenerGain = [] {
        // A gain cannot be negative, so -1 would show that the query wrote nothing.
        ALfloat gain = -1.0f;
        alGetListenerf(AL_GAIN, &gain);
        return gain;
    };
    EXPECT_FLOAT_EQ(listenerGain(), 0.3f);
    AudioDevice::setMasterVolume(0.7f);
    EXPECT_FLOAT_EQ(listenerGain(), 0.7f);
    AudioDevice::close();
    AudioDevice::open();
    // An OpenAL listener starts at gain 1, so reading 0.7 shows that the stored volume was applied
    // again.
    EXPECT_FLOAT_EQ(listenerGain(), 0.7f) << "kept across a reopen";
}

} // namespace
