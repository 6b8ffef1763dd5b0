/*
 * Holds one process-wide OpenAL device and context, which open() tries for once and close() gives
 * back. A live context means sound is audible; without one, calls such as audibleCount() and
 * setMasterVolume() still work on stored state. The master volume and the clock outlive the
 * device, so both carry over from close() to the next open().
 */
#include "platform/audio/AudioDevice.h"

#include "platform/audio/AudioBackend.h"
#include "platform/core/Log.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

namespace eng {
namespace {

struct DeviceState {
    // Set even when opening fails, so a failure is not retried on later calls until close() clears
    // it.
    bool decided = false;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    float masterVolume = 1.0f;
    std::function<double()> clock;
};

// Never destroyed, so that static clips and voices may still reach it at exit.
DeviceState& state() {
    static DeviceState* s = new DeviceState;
    return *s;
}

double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void applyMasterVolume() {
    // Listener calls need a current context, so without one the stored value waits for open() to
    // apply it.
    if (state().context) alListenerf(AL_GAIN, state().masterVolume);
}

} // namespace

bool AudioDevice::open(bool useDevice) {
    DeviceState& s = state();
    if (s.decided) return s.context != nullptr;
    s.decided = true;
    if (!useDevice) {
        Log::info("Audio: sound is off (silent output requested)");
        return false;
    }
    s.device = alcOpenDevice(nullptr);
    if (s.device) {
        s.context = alcCreateContext(s.device, nullptr);
        // A context that cannot be made current is of no use: it is destroyed before its device is
        // closed, and the null pointer leads into the silent outcome below.
        if (!s.context || !alcMakeContextCurrent(s.context)) {
            if (s.context) alcDestroyContext(s.context);
            s.context = nullptr;
            alcCloseDevice(s.device);
            s.device = nullptr;
        }
    }
    if (!s.context) {
        Log::warning("Audio: no sound device could be opened, the game runs without sound");
        return false;
    }
    applyMasterVolume();
    const char* name = alcGetString(s.device, ALC_DEVICE_SPECIFIER);
    Log::info(std::string("Audio: output on ") + (name ? name : "the default device"));
    return true;
}

void AudioDevice::close() {
    DeviceState& s = state();
    if (s.context) {
        // Sources and buffers must go while their context is still current. After that the context
        // is made non-current, destroyed, and only then is the device closed.
        AudioBackend::releaseAll();
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(s.context);
        alcCloseDevice(s.device);
    }
    s.context = nullptr;
    s.device = nullptr;
    s.decided = false;
}

bool AudioDevice::isOpen() { return state().decided; }
bool AudioDevice::isLive() { return state().context != nullptr; }

int AudioDevice::audibleCount() { return isLive() ? AudioBackend::playingSources() : 0; }

void AudioDevice::setMasterVolume(float volume) {
    // std::clamp would let NaN through, because its comparisons with NaN are false.
    if (std::isnan(volume)) {
        Log::warning("Audio: master volume NaN ignored");
        return;
    }
    state().masterVolume = std::clamp(volume, 0.0f, 1.0f);
    applyMasterVolume();
}

float AudioDevice::masterVolume() { return state().masterVolume; }

void AudioDevice::setClock(std::function<double()> now) { state().clock = std::move(now); }

double AudioDevice::now() { return state().clock ? state().clock() : steadySeconds(); }

} // namespace eng
