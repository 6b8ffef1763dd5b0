#include "audio/dsp/Envelope.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game::dsp {

namespace {
// Raised cosine from 0 to 1 over x in [0, 1]: no corner at either end.
float smoothRise(float x) { return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * std::clamp(x, 0.0f, 1.0f)); }
} // namespace

float Envelope::at(float t, float length) const {
    if (t < 0.0f || t >= length) return 0.0f;
    float level = attack > 0.0f ? smoothRise(t / attack) : 1.0f;
    const float fallStart = attack + hold;
    if (decay > 0.0f && t > fallStart) level *= std::exp(-(t - fallStart) / decay);
    const float release = std::min(0.02f, 0.25f * length);
    if (t > length - release) level *= smoothRise((length - t) / release);
    return level;
}

} // namespace game::dsp
