/*
 * Synthesises tones and noise sample by sample and sums them into one mono buffer whose length is
 * fixed at construction. One-shot parts follow an envelope and a frequency slide, and the chime is
 * built from such tones. Loop parts span the whole buffer instead and share a phase helper that
 * fits whole cycles to it. Tremolo and the final fade multiply what is already mixed, so they have
 * to come after the parts they should shape.
 */
#include "audio/dsp/Track.h"

#include "audio/dsp/Noise.h"
#include "audio/dsp/Svf.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game::dsp {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// One sample of a wave at `phase` (radians), band-limited below 0.4 × the sample rate.
float waveAt(Wave wave, float phase, float hz, int rate) {
    if (wave == Wave::Sine) return std::sin(phase);
    const int step = wave == Wave::Soft ? 2 : 1;
    const int top = wave == Wave::Soft ? 7 : 8;
    float sum = 0.0f;
    // Harmonics at or above the limit are left out, as they could fold back as false tones: at
    // 44100 Hz the limit is 17640 Hz, so a 5000 Hz Bright wave keeps only k = 1 to 3.
    for (int k = 1; k <= top && k * hz < 0.4f * rate; k += step)
        sum += std::sin(k * phase) / (wave == Wave::Soft ? float(k * k) : float(k));
    return sum;
}

// An exponential slide from `from` to `to` over `count` samples, one sample at a time.
class Slide {
public:
    // Dividing by count - 1 lands the last sample on `to`: 100 to 400 over 3 samples steps by 2,
    // giving 100, 200, 400. Both ends must be above zero for the ratio to work.
    Slide(float from, float to, std::size_t count)
        : value_(from), step_(count > 1 ? std::pow(to / from, 1.0f / float(count - 1)) : 1.0f) {}
    float next() {
        const float v = value_;
        value_ *= step_;
        return v;
    }

private:
    float value_, step_;
};

float filtered(Svf& f, float x, Band band, float hz, float q, int rate) {
    const Svf::Out o = f.process(x, hz, q, rate);
    return band == Band::Low ? o.low : band == Band::Band ? o.band : o.high;
}

} // namespace

Track::Track(float seconds, int sampleRate)
    : samples_(static_cast<std::size_t>(std::lround(std::max(seconds, 0.0f) * sampleRate)), 0.0f), rate_(sampleRate) {}

void Track::add(const Glide& g) {
    // A negative start is moved to 0, so the part plays from its own beginning rather than losing
    // its attack.
    const auto first = static_cast<std::size_t>(std::max(0L, std::lround(g.start * rate_)));
    const auto count = static_cast<std::size_t>(std::lround(g.length * rate_));
    float phase = 0.0f;
    Slide slide(g.fromHz, g.toHz, count);
    for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        const float t = float(i) / rate_;
        const float hz = slide.next();
        samples_[first + i] += g.amp * g.env.at(t, g.length) * waveAt(g.wave, phase, hz, rate_);
        // Summing the phase step by step keeps the wave continuous while the frequency slides.
        // Wrapping at a full turn keeps the float precise and suits the harmonics too, since k is
        // whole.
        phase = std::fmod(phase + kTwoPi * hz / rate_, kTwoPi);
    }
}

void Track::add(const NoiseBurst& n) {
    const auto first = static_cast<std::size_t>(std::max(0L, std::lround(n.start * rate_)));
    const auto count = static_cast<std::size_t>(std::lround(n.length * rate_));
    Noise noise(n.seed);
    Svf filter;
    Slide slide(n.fromHz, n.toHz, count);
    for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        const float t = float(i) / rate_;
        const float hz = slide.next();
        samples_[first + i] += n.amp * n.env.at(t, n.length) * filtered(filter, noise.next(), n.band, hz, n.q, rate_);
    }
}

void Track::bell(float start, float hz, float amp, float decay) {
    struct Partial {
        float ratio, level, life;
    };
    // Slightly stretched upper partials give the glassy shimmer of a small chime.
    constexpr Partial partials[] = {
        {1.0f, 1.0f, 1.0f}, {2.0f, 0.3f, 0.5f}, {3.01f, 0.12f, 0.33f}, {4.17f, 0.06f, 0.25f}};
    const float length = float(samples_.size()) / rate_ - start;
    for (const Partial& p : partials) {
        if (p.ratio * hz >= 0.4f * rate_) continue;
        add(Glide{start, length, hz * p.ratio, hz * p.ratio, amp * p.level, {0.002f, 0.0f, decay * p.life}});
    }
}

double Track::loopCycles(float hz) const {
    // 100.3 Hz over 2 s is 200.6 cycles, rounded to 201, so it sounds at 100.5 Hz. The minimum of
    // one keeps a very low frequency from becoming a constant zero phase.
    return std::max(1.0, std::round(double(hz) * double(samples_.size()) / rate_));
}

float Track::loopPhase(double cycles, std::size_t i) const {
    // Whole cycles: reduce before the division so the phase is exact at every sample.
    const double n = double(samples_.size());
    return float(2.0 * std::numbers::pi * std::fmod(cycles * double(i), n) / n);
}

void Track::loopTone(float hz, float amp) {
    const double cycles = loopCycles(hz);
    for (std::size_t i = 0; i < samples_.size(); ++i)
        samples_[i] += amp * std::sin(loopPhase(cycles, i));
}

void Track::loopNoise(float cutoffHz, float q, float amp, Band band, std::uint32_t seed) {
    std::vector<float> white(samples_.size());
    Noise noise(seed);
    for (float& w : white)
        w = noise.next();
    // Two passes over the same noise: the second starts with the state the first
    // ended in, so the filtered output wraps around without a seam.
    Svf filter;
    // The output is dropped on purpose; this pass only settles the filter's state.
    for (float w : white)
        filtered(filter, w, band, cutoffHz, q, rate_);
    for (std::size_t i = 0; i < white.size(); ++i)
        samples_[i] += amp * filtered(filter, white[i], band, cutoffHz, q, rate_);
}

void Track::loopTremolo(float hz, float depth) {
    const double cycles = loopCycles(hz);
    for (std::size_t i = 0; i < samples_.size(); ++i)
        samples_[i] *= 1.0f + depth * std::sin(loopPhase(cycles, i));
}

void Track::fadeOut(float seconds) {
    const auto count = std::min(samples_.size(), static_cast<std::size_t>(std::lround(seconds * rate_)));
    const std::size_t first = samples_.size() - count;
    // Using i + 1 brings the last sample to zero: a count of 4 gives about 0.85, 0.5, 0.15, 0.
    for (std::size_t i = 0; i < count; ++i)
        samples_[first + i] *= 0.5f + 0.5f * std::cos(std::numbers::pi_v<float> * float(i + 1) / float(count));
}

} // namespace game::dsp
