// Named sounds and the master volume, on the silent output with a manual
// clock so that "playing" can be followed exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/PlaySound.h"
#include "audio/SliderVolumeUpdate.h"
#include "audio/SoundNames.h"
#include "persistence/LaunchFixture.h"
#include "platform/ui/Slider.h"

using game::AudioManager;
using testing_support::LaunchFixture;

namespace {

// Checks named sounds and the master volume on a scene of three sine tones, then looks over the
// sounds of the "Menu" scene. startSoundScene builds the tone scene and sets the fixture's `audio`
// pointer, so it has to run before playing(), stopAll() or any other use of that pointer. The
// tests call the manager directly, through a slider or through a button component, and read the
// result from the sources, the audio device or the log. The restart test moves sound time by
// setting audioClock.
std::shared_ptr<const eng::AudioClip> tone(double seconds, float hz) {
    const int rate = 8000;
    std::vector<float> s(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = 0.3f * std::sin(6.2831853f * hz * float(i) / rate);
    return std::make_shared<const eng::AudioClip>(eng::AudioClip::fromFloat(s, rate));
}

class AudioManagerTest : public LaunchFixture {
protected:
    // "Beep" twice (only the first may ever play) and "Boom", half a second each.
    void startSoundScene() {
        engine->registerScene("Sounds", [](eng::Scene& s) {
            s.beginConstruction();
            auto& audio = s.createObject("AudioManager").addComponent<AudioManager>();
            // Volumes and pitches differ between entries, so a source given another entry's
            // settings shows up. The order matters too: the flags from playing() follow it, with
            // "Boom" at index 2.
            audio.sounds = {{"Beep", tone(0.5, 440), 0.6f, 1.5f, {}},
                            {"Beep", tone(0.5, 880), 1.0f, 1.0f, {}},
                            {"Boom", tone(0.5, 110), 0.8f, 1.0f, {}}};
            s.endConstruction();
        });
        start("Sounds");
        // Taken only after start, because the scene builder creates the component; the builder's
        // own `audio` is a separate local reference.
        audio = &the<AudioManager>();
    }
    // One flag per sound, in list order; a sound without a source reads as not playing.
    std::vector<bool> playing() const {
        std::vector<bool> v;
        for (const game::Sound& s : audio->sounds)
            v.push_back(s.source && s.source->isPlaying());
        return v;
    }
    // Needs a source on every sound, as it does not check for null.
    void stopAll() {
        for (game::Sound& s : audio->sounds)
            s.source->stop();
    }

    AudioManager* audio = nullptr;
};

TEST_F(AudioManagerTest, EachSoundGetsASourceWithItsClipVolumeAndPitch) {
    startSoundScene();
    for (const game::Sound& s : audio->sounds) {
        // An assertion rather than an expectation, since the lines below dereference the source.
        ASSERT_TRUE(s.source) << s.name;
        EXPECT_EQ(s.source->clip(), s.clip);
        EXPECT_FLOAT_EQ(s.source->volume(), s.volume);
        EXPECT_FLOAT_EQ(s.source->pitch(), s.pitch);
        EXPECT_EQ(&s.source->gameObject(), &audio->gameObject());
    }
}

TEST_F(AudioManagerTest, PlayStartsTheFirstSoundOfExactlyThatName) {
    startSoundScene();
    struct {
        const char* name;
        std::vector<bool> playing;
    } cases[] = {
        {"Beep", {true, false, false}},  {"Boom", {false, false, true}}, {"beep", {false, false, false}},
        {"Nope", {false, false, false}}, {"", {false, false, false}},
    };
    for (const auto& c : cases) {
        // The clock stands still in this test, so a sound started by one case would still be
        // playing in the next.
        stopAll();
        audio->Play(c.name);
        EXPECT_EQ(playing(), c.playing) << '"' << c.name << '"';
    }
}

TEST_F(AudioManagerTest, PlayingASoundAgainRestartsIt) {
    startSoundScene();
    audio->Play("Boom"); // 0.5 s at pitch 1
    audioClock = 0.4;
    audio->Play("Boom");
    // Without the restart the sound would have ended at 0.5, so playing at 0.8 proves that the
    // second Play began it anew.
    audioClock = 0.8;
    EXPECT_TRUE(playing()[2]) << "restarted at 0.4, so it runs to 0.9";
    audioClock = 1.0;
    EXPECT_FALSE(playing()[2]);
}

TEST_F(AudioManagerTest, VolumeOperationsSetTheMasterVolumeAndSayWhich) {
    startSoundScene();
    struct VolumeCase {
        bool adjust;
        float value;
        const char* line;
    };
    // The expected text is plain decimal without trailing zeros or an exponent: 1.0f reads "1" and
    // 3e-7f reads "0.0000003", where default stream formatting would give "3e-07".
    static const VolumeCase cases[] = {
        {false, 0.25f, "Setting volume: 0.25"},   {true, 0.5f, "Adjusting volume: 0.5"},
        {false, 0.0f, "Setting volume: 0"},       {true, 1.0f, "Adjusting volume: 1"},
        {false, 1e-4f, "Setting volume: 0.0001"}, {true, 3e-7f, "Adjusting volume: 0.0000003"},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so the count of one below covers a single call.
        log.clear();
        if (c.adjust)
            audio->AdjustVolume(c.value);
        else
            audio->SetVolume(c.value);
        // The value is kept in two places, the manager's field and the device's master volume, and
        // both must agree.
        EXPECT_FLOAT_EQ(audio->volume, c.value);
        EXPECT_FLOAT_EQ(eng::AudioDevice::masterVolume(), c.value);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, eng::LogLevel::Info);
        EXPECT_EQ(log.lines()[0].text, c.line);
    }
    // The sounds keep their own volumes: the master volume is over all of them.
    EXPECT_FLOAT_EQ(audio->sounds[0].source->volume(), 0.6f);
}

TEST_F(AudioManagerTest, TheVolumeSliderDrivesTheMasterVolumeEveryFrame) {
    startSoundScene();
    eng::GameObject& options = scene().createObject("VolumeSlider");
    auto& slider = options.addComponent<eng::Slider>();
    slider.setValue(0.4f);
    auto& link = options.addComponent<game::SliderVolumeUpdate>();
    // Only the slider is wired by hand; the link has to find the manager itself.
    link.slider = &slider;
    log.clear();
    frames(3);
    EXPECT_EQ(link.audiomanager.get(), audio) << "found by type";
    EXPECT_FLOAT_EQ(eng::AudioDevice::masterVolume(), 0.4f);
    EXPECT_FLOAT_EQ(audio->volume, 0.4f);
    // Three frames give three lines although the slider did not move: the volume is set again each
    // frame, not just on a change.
    EXPECT_EQ(log.count("Setting volume: 0.4"), 3);

    slider.setValue(0.9f);
    frames(1);
    EXPECT_FLOAT_EQ(eng::AudioDevice::masterVolume(), 0.9f);
}

TEST_F(AudioManagerTest, ASceneButtonPlaysThroughPlaySound) {
    startSoundScene();
    auto& button = scene().createObject("Button").addComponent<game::PlaySound>();
    button.Sound("Boom");
    EXPECT_EQ(playing(), (std::vector<bool>{false, false, true}));
}

TEST_F(AudioManagerTest, TheScenesCarryEveryNamedSoundTheGamePlays) {
    start("Menu");
    const AudioManager& manager = the<AudioManager>();
    for (std::string_view name : game::sound::all) {
        const game::Sound* found = nullptr;
        for (const game::Sound& s : manager.sounds)
            if (s.name == name) found = &s;
        ASSERT_TRUE(found) << name;
        // The clip pointer is tested first, so a sound without a clip fails here instead of
        // crashing.
        EXPECT_TRUE(found->clip && !found->clip->empty()) << name;
        EXPECT_GT(found->volume, 0.0f) << name;
        EXPECT_LE(found->volume, 1.0f) << name;
    }
    for (auto clip : {scenes::engineLoopClip(), scenes::repellerHumClip()}) {
        ASSERT_TRUE(clip);
        EXPECT_FALSE(clip->empty());
    }
    EXPECT_EQ(scenes::engineLoopClip(), scenes::engineLoopClip()) << "made once per launch";
}

} // namespace
