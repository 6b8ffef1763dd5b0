#pragma once
// Amplitude shape of one sound part: a smooth rise over `attack`, full level
// for `hold`, then an exponential fall with time constant `decay` (0: no fall).
// The last few milliseconds always fade to silence, so a part never ends in a click.
namespace game::dsp {

struct Envelope {
    float attack = 0.005f; // seconds
    float hold = 0.0f;     // seconds
    float decay = 0.0f;    // seconds, time constant

    // Level at `t` seconds into a part that lasts `length` seconds.
    float at(float t, float length) const;
};

} // namespace game::dsp
