#pragma once
// A mono buffer being synthesised, and the parts that recipes mix into it.
// Times are seconds from the start of the track, frequencies Hz, levels linear.
#include "audio/dsp/Envelope.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace game::dsp {

enum class Wave {
    Sine,
    Soft,   // odd harmonics falling fast: a round, flute-like tone
    Bright, // all harmonics falling as 1/k: a buzzy, saw-like tone
};

enum class Band { Low, Band, High };

// A tone whose frequency slides exponentially from fromHz to toHz.
struct Glide {
    float start = 0, length = 0.1f;
    float fromHz = 440, toHz = 440;
    float amp = 0.5f;
    Envelope env;
    Wave wave = Wave::Sine;
};

// Filtered white noise; the cutoff slides exponentially from fromHz to toHz.
struct NoiseBurst {
    float start = 0, length = 0.1f;
    float fromHz = 2000, toHz = 2000;
    float amp = 0.5f;
    Envelope env;
    Band band = Band::Low;
    float q = 0.707f;
    std::uint32_t seed = 1;
};

class Track {
public:
    Track(float seconds, int sampleRate);

    void add(const Glide& g);
    void add(const NoiseBurst& n);
    // A struck chime: a few partials, the higher ones dying sooner; rings to the track's end.
    void bell(float start, float hz, float amp, float decay);

    // Loop parts: each completes a whole number of cycles over the track
    // (frequencies are rounded to fit), so the last sample runs into the first.
    void loopTone(float hz, float amp);
    void loopNoise(float cutoffHz, float q, float amp, Band band, std::uint32_t seed);
    void loopTremolo(float hz, float depth); // multiplies what is there by 1 ± depth

    // Fades the last `seconds` smoothly to silence, so ringing parts end gently.
    void fadeOut(float seconds);

    int sampleRate() const { return rate_; }
    std::vector<float> take() { return std::move(samples_); }

private:
    double loopCycles(float hz) const; // whole cycles over the track, at least one
    float loopPhase(double cycles, std::size_t i) const;

    std::vector<float> samples_;
    int rate_;
};

} // namespace game::dsp
