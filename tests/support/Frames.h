#pragma once
// Running the engine in test frames: 1/60 s each, one physics step apiece.
#include "platform/core/Engine.h"

namespace test_frames {

constexpr double kFrame = 1.0 / 60.0;

inline void run(eng::Engine& engine, int n) {
    for (int i = 0; i < n; ++i)
        engine.frame(kFrame);
}

// Whole frames for `seconds` of game time at a time scale of 1.
inline int in(double seconds) { return static_cast<int>(seconds * 60 + 0.5); }

} // namespace test_frames
