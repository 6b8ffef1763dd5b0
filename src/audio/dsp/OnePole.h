#pragma once
// One-pole low-pass (6 dB per octave); the high-pass is its complement.
#include <cmath>
#include <numbers>

namespace game::dsp {

class OnePole {
public:
    float lowpass(float x, float cutoffHz, int sampleRate) {
        const float a = 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * cutoffHz / sampleRate);
        z_ += a * (x - z_);
        return z_;
    }
    float highpass(float x, float cutoffHz, int sampleRate) { return x - lowpass(x, cutoffHz, sampleRate); }

private:
    float z_ = 0.0f;
};

} // namespace game::dsp
