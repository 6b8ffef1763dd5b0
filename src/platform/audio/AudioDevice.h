#pragma once
// The process-wide audio output (OpenAL Soft underneath) and its master volume.
//
// The device opens once, either explicitly through open() or on the first
// sound that needs it. When no device opens (no sound hardware, a headless
// run, or open(false)), the output is silent: every call of the audio layer
// still works and keeps its state, nothing is heard. Main thread only.
#include <functional>

namespace eng {

class AudioDevice {
public:
    // At most this many sounds are heard at once; further voices play silently.
    static constexpr int maxSources = 32;

    // Opens the default output device (useDevice = false: stay silent). Only the
    // first call after start-up or close() decides; later calls return its outcome.
    // Returns true when sound is audible.
    static bool open(bool useDevice = true);
    // Releases the device. Clips and voices stay valid (voices heard on the device
    // stop), and the next sound that needs the device opens it again.
    static void close();
    static bool isOpen(); // open() has decided, audible or silent
    static bool isLive(); // a real device plays the sound
    // Sounds being heard now: voices playing on one of the device's sources.
    static int audibleCount();

    // The listener's gain over every sound, 0 … 1 (clamped; NaN is ignored).
    // Kept while silent and applied whenever a device opens.
    static void setMasterVolume(float volume);
    static float masterVolume();

    // Seconds of real time, used to time sounds that play silently.
    // The default is a steady clock; a headless engine may pass its own.
    static void setClock(std::function<double()> now);
    static double now();
};

} // namespace eng
