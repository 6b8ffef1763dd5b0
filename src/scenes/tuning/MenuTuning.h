#pragma once
// Editor-set values of the start screen. World units for the camera and
// the showcase rocket (the view is 17 units high); seconds for motions.

namespace scenes::tuning {

struct MenuTuning {
    float cameraSize = 8.5f; // half the view height
    float stopDistance = 14; // camera travel between two panels (about 1.5 view widths)
    float slideDuration = 0.45f;

    // The rocket on show above the title.
    float showcaseY = 1.0f;
    float showcaseScale = 1.9f;
    float bobAmplitude = 0.18f;
    float bobSpeed = 2.2f; // radians per second

    // The steering illustration: the finger and the rocket picture move together.
    float swingDegrees = 28;
    float swingSeconds = 1.1f;
    float flameSeconds = 0.24f; // one pass through the flame frames
};

inline constexpr MenuTuning menu{};

} // namespace scenes::tuning
