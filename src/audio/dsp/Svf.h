#pragma once
// State-variable filter (trapezoidal, after Zavalishin): stable for any cutoff,
// including ones swept every sample. q = 0.707 is flat; higher rings.
#include <algorithm>
#include <cmath>
#include <numbers>

namespace game::dsp {

class Svf {
public:
    struct Out {
        float low, band, high;
    };

    Out process(float x, float cutoffHz, float q, int sampleRate) {
        if (cutoffHz != lastHz_) { // tan() is the costly part; most parts hold their cutoff
            lastHz_ = cutoffHz;
            g_ = std::tan(std::numbers::pi_v<float> * std::clamp(cutoffHz, 10.0f, 0.45f * sampleRate) / sampleRate);
        }
        const float g = g_;
        const float k = 1.0f / std::max(q, 0.1f);
        const float a1 = 1.0f / (1.0f + g * (g + k));
        const float v3 = x - ic2_;
        const float v1 = a1 * ic1_ + g * a1 * v3;
        const float v2 = ic2_ + g * v1;
        ic1_ = 2.0f * v1 - ic1_;
        ic2_ = 2.0f * v2 - ic2_;
        return {v2, v1, x - k * v1 - v2};
    }

private:
    float ic1_ = 0.0f, ic2_ = 0.0f;
    float lastHz_ = -1.0f, g_ = 0.0f; // one filter always runs at one sample rate
};

} // namespace game::dsp
