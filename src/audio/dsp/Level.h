#pragma once
// Level measures and matching, so that every sound sits at the same loudness.
#include <span>
#include <vector>

namespace game::dsp {

float peak(std::span<const float> samples);
// The loudest 50 ms: the highest RMS over any 50 ms window (the whole sound if shorter).
float loudness(std::span<const float> samples, int sampleRate);
// Scales to `target` loudness, then down further if the peak would pass `ceiling`.
void matchLevel(std::vector<float>& samples, int sampleRate, float target, float ceiling);

} // namespace game::dsp
