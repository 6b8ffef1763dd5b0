/*
 * Measures how loud and how high a sample buffer runs, then scales it in place by a single gain
 * built from both readings.
 */
#include "audio/dsp/Level.h"

#include <algorithm>
#include <cmath>

namespace game::dsp {

float peak(std::span<const float> samples) {
    float p = 0.0f;
    for (float x : samples)
        p = std::max(p, std::abs(x));
    return p;
}

float loudness(std::span<const float> samples, int sampleRate) {
    const std::size_t window = std::min<std::size_t>(samples.size(), std::max(1, sampleRate / 20));
    if (window == 0) return 0.0f;
    // Running sum of squares over a sliding window.
    double sum = 0.0, best = 0.0;
    // Only full windows count, so quiet lead-in cannot set the result; at 44100 Hz a window is
    // 2205 samples.
    for (std::size_t i = 0; i < samples.size(); ++i) {
        sum += double(samples[i]) * samples[i];
        if (i >= window) sum -= double(samples[i - window]) * samples[i - window];
        if (i + 1 >= window) best = std::max(best, sum);
    }
    return float(std::sqrt(std::max(best, 0.0) / double(window)));
}

void matchLevel(std::vector<float>& samples, int sampleRate, float target, float ceiling) {
    const float level = loudness(samples, sampleRate);
    const float top = peak(samples);
    if (level <= 0.0f || top <= 0.0f) return;
    // With level 0.1, peak 0.5, target 0.2 and ceiling 0.8, the gain is min(2, 1.6) = 1.6.
    const float gain = std::min(target / level, ceiling / top);
    for (float& x : samples)
        x *= gain;
}

} // namespace game::dsp
