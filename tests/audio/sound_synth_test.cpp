// The synthesised sounds: every name the game plays exists, and every sound
// is clean (finite, unclipped, no click at its ends or at a loop's seam) and
// about as loud as the others.
#include "audio/SoundNames.h"
#include "audio/SoundSynth.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

using game::SoundSynth;

namespace {

// Loudness as a listener would compare sounds: the highest RMS over 50 ms.
double loudestRms(const std::vector<float>& s, int rate) {
    // 50 ms is a twentieth of the rate, 2205 samples at 44100 Hz; a shorter sound is measured as a
    // single window over its whole length.
    const std::size_t window = std::min<std::size_t>(s.size(), rate / 20);
    double best = 0;
    // Windows overlap by three quarters, so a short burst is not missed by being split between two
    // of them.
    for (std::size_t start = 0; start + window <= s.size(); start += window / 4) {
        double sum = 0;
        for (std::size_t i = start; i < start + window; ++i)
            sum += double(s[i]) * s[i];
        // Mean squares are compared here and the root is taken once at the end, which picks the
        // same window.
        best = std::max(best, sum / double(window));
    }
    return std::sqrt(best);
}

// Decibels relative to an amplitude of 1: 1.0 gives 0 and 0.1 gives -20. Silence gives minus
// infinity, which still passes an upper limit.
double dbfs(double level) { return 20.0 * std::log10(level); }

TEST(SoundSynth, EveryNameTheGamePlaysHasASound) {
    const auto& names = SoundSynth::names();
    for (std::string_view name : game::sound::all) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
        // Sounds played by name must end by themselves, so none of them may be a loop.
        EXPECT_FALSE(SoundSynth::isLoop(name)) << name;
    }
    EXPECT_TRUE(SoundSynth::isLoop(SoundSynth::engineLoop));
    EXPECT_TRUE(SoundSynth::isLoop(SoundSynth::repellerHum));
}

TEST(SoundSynth, EverySoundIsCleanAtCommonRates) {
    for (int rate : {44100, 22050}) {
        for (std::string_view name : SoundSynth::names()) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(rate));
            const std::vector<float> s = SoundSynth::synthesize(name, rate);
            // Stops here on an empty result, as the mean divides by the size and front() and
            // back() need a sample.
            ASSERT_FALSE(s.empty());
            // Checked apart from the peak, because std::max(peak, NaN) keeps the old peak and
            // would hide a bad sample.
            EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](float x) { return std::isfinite(x); }));
            float peak = 0;
            for (float x : s)
                peak = std::max(peak, std::abs(x));
            EXPECT_LE(peak, 0.9f) << "headroom below full scale";
            const double mean = std::accumulate(s.begin(), s.end(), 0.0) / double(s.size());
            EXPECT_LT(std::abs(mean), 0.02) << "no DC offset to thump when the sound starts or stops";

            if (SoundSynth::isLoop(name)) {
                // The step from the last sample into the first is like any other step.
                double sumSq = 0;
                for (std::size_t i = 1; i < s.size(); ++i)
                    sumSq += std::pow(double(s[i]) - s[i - 1], 2);
                // The root mean square of the steps between neighbours; n samples have n - 1 such
                // steps.
                const double typicalStep = std::sqrt(sumSq / double(s.size() - 1));
                EXPECT_LE(std::abs(double(s.front()) - s.back()), 4.0 * typicalStep);
            } else {
                // Scales with the rate: 22 samples at 44100 Hz, 11 at 22050 Hz.
                const std::size_t onset = rate / 2000; // 0.5 ms
                const float onsetPeak = std::abs(*std::max_element(
                    s.begin(), s.begin() + onset, [](float a, float b) { return std::abs(a) < std::abs(b); }));
                EXPECT_LT(onsetPeak, 0.5f * peak) << "soft attack, no click at the start";
                // The last 50 ms, or the last tenth if that is shorter: a 0.3 s sound at 44100 Hz
                // has 13230 samples, so its tail is 1323 rather than 2205.
                const std::size_t tail = std::min<std::size_t>(rate / 20, s.size() / 10);
                const std::vector<float> end(s.end() - tail, s.end());
                // The tail is never longer than one window, so its level is the RMS of the whole
                // tail. 30 dB down means about a thirty-second of the amplitude.
                EXPECT_LT(dbfs(loudestRms(end, rate)), dbfs(loudestRms(s, rate)) - 30.0)
                    << "dies away rather than being cut off";
                EXPECT_LT(std::abs(s.back()), 1e-3f);
            }
        }
    }
}

TEST(SoundSynth, SoundsAreLevelMatched) {
    const int rate = SoundSynth::defaultSampleRate;
    // Starting values lie beyond the accepted levels, so the first sound within limits replaces
    // both.
    double loudest = -200, quietest = 0;
    for (std::string_view name : SoundSynth::names()) {
        const double level = dbfs(loudestRms(SoundSynth::synthesize(name, rate), rate));
        EXPECT_GT(level, -24.0) << name;
        EXPECT_LT(level, -12.0) << name;
        loudest = std::max(loudest, level);
        quietest = std::min(quietest, level);
    }
    // Tighter than the limits above, which alone would allow a spread of almost 12 dB.
    EXPECT_LT(loudest - quietest, 8.0) << "no sound towers over the others";
}

TEST(SoundSynth, SameNameGivesTheSameSound) {
    // Compares two separate syntheses sample for sample with no tolerance, so a recipe may not
    // depend on anything that changes between calls.
    for (std::string_view name : {SoundSynth::engineLoop, std::string_view("Explosion")})
        EXPECT_EQ(SoundSynth::synthesize(name, 32000), SoundSynth::synthesize(name, 32000)) << name;
}

TEST(SoundSynth, ClipsCarryTheSoundsLength) {
    eng::AudioClip clip = SoundSynth::makeClip("Success");
    EXPECT_EQ(clip.sampleRate(), SoundSynth::defaultSampleRate);
    EXPECT_EQ(clip.sampleCount(), SoundSynth::synthesize("Success").size());
    EXPECT_GT(clip.duration(), 0.3);
}

TEST(SoundSynth, UnknownNameOrRateGivesNothingWithAWarning) {
    // Created before the calls so that it catches their warnings.
    eng::LogCapture log;
    EXPECT_TRUE(SoundSynth::synthesize("explosion").empty()) << "names are case-sensitive";
    EXPECT_TRUE(log.contains("Sound synth: no recipe for \"explosion\""));
    EXPECT_TRUE(SoundSynth::makeClip("Nope").empty());
    // Uses a rate of 0 with another name, and the warning expected next is about the rate, not a
    // missing recipe.
    EXPECT_TRUE(SoundSynth::synthesize("Buy", 0).empty());
    EXPECT_TRUE(log.contains("sample rate 0 Hz not supported"));
}

} // namespace
