#pragma once
// Editor-set values of the rocket, its controls and its camera. World units
// are metres; the physics step is 1/60 s.

namespace scenes::tuning {

struct RocketTuning {
    // Body. A light body so the keyboard's fixed torque of 3 turns it at
    // about 90 degrees a second; gentle gravity for a floaty, readable flight.
    float mass = 0.15f;
    float gravityScale = 0.35f; // of 9.81: about 3.4 m/s^2 down
    float linearDamping = 0.05f;
    float angularDamping = 1.5f; // knocks and scrapes stop spinning soon
    float feetFriction = 0.9f;

    // Thrust: the body gains force*dt*dt/mass per step, so 70 gives about
    // 7.8 m/s^2, a clear lift of roughly 2.3 times gravity.
    float force = 70;
    // Touchdown speed a new player can manage with a short burst: at 2.6 a
    // first-time pilot made the first hop within three tries on too few seeds.
    float maxLandSpeed = 3.0f;
    float radiusForDeploy = 4.5f;
    float falling_duration = 3;

    // Camera: a little above the rocket, so more of the way up is in view.
    float cameraSize = 8.5f; // half the view height
    float camera_offset_y = 1.5f;

    // Engine sound ramp.
    float maxVolume = 0.55f;
    float startPitch = 0.85f;
    float endPitch = 1.3f;
    float soundPitchAcceleration = 0.9f;
    float soundVolumeAcceleration = 2.2f;

    // Fuel: about eight seconds of thrust per tank.
    float max_fuel = 100;
    float consumption_speed = 12.5f;
    // The last tank warns below this fraction: about a second and a half of thrust left.
    float fuelWarningFraction = 0.2f;
    float fuelWarningPulseHz = 2.5f; // the gauge's swell while it warns

    // Touchdown instruments. The nose lamp blinks while the gear is down and
    // a touchdown now would be too fast.
    float speedLightBlinkHz = 5;
    float speedLightGlowAlpha = 0.9f;
    // The speed readout beside the rocket (world units from it): its bar is
    // full at one and a half safe speeds, so the safe notch sits two thirds
    // along, and it fades in and out quickly.
    float speedReadoutOffsetX = 1.0f;
    float speedReadoutOffsetY = 0.25f;
    float speedReadoutBarLength = 1.1f;
    float speedReadoutBarSpan = 1.5f; // in safe speeds
    float speedReadoutFadeSeconds = 0.15f;

    // Touch controls. A thumb drag of a fifth of a phone's width turns
    // about 70 degrees.
    float tapSpeed = 0.35f;
    // A first tap is a press shorter than this that moved less than this
    // (canvas units, about 3 mm on a phone); anything else is a hold or a swipe.
    float tapMaxSeconds = 0.3f;
    float tapMaxTravel = 30;
    // A still press held this long that fired nothing, before the player
    // has ever fired: they are told to tap first.
    float tapFirstHintAfter = 0.6f;
    float rotationSpeed = 0.35f; // degrees per screen pixel
    // The direction a saved default setting gives ("isRocketRotationClockWise"
    // false): a drag to the right turns the nose to the right, on a first
    // launch as after the first save.
    int rotationClockwise = -1;
};

inline constexpr RocketTuning rocket{};

} // namespace scenes::tuning
