/*
 * Shares a limited set of OpenAL sources among voices and tracks the clips whose buffers must go
 * when the device closes. A voice refers to its source by slot index, and the slot points back to
 * the voice, so both sides have to change together when a voice moves, lets go or loses its
 * source. Indexes stay valid because slots are only appended, until releaseAll empties the pool.
 * Sources are created on demand and reused after release.
 */
#include "platform/audio/AudioBackend.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioVoice.h"
#include "platform/core/Log.h"

#include <AL/al.h>

#include <algorithm>
#include <string>
#include <vector>

namespace eng {
namespace {

struct Slot {
    ALuint source = 0;
    // Null marks a free slot. A set owner does not mean the sound is still playing.
    AudioVoice* owner = nullptr;
};

struct Pool {
    std::vector<Slot> slots;
    std::vector<AudioClip*> clips;
    // Limits the "pool full" warning to one until releaseAll resets it.
    bool warnedFull = false;
};

// Never destroyed: clips and voices that are static objects may outlive any static here.
Pool& pool() {
    static Pool* p = new Pool;
    return *p;
}

bool sourcePlaying(ALuint source) {
    // Preset so that a failed query counts as not playing.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void resetSource(ALuint source) {
    // Stopped first, because OpenAL refuses to change the buffer of a playing source. Detaching it
    // lets the clip's buffer be deleted later.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
}

} // namespace

bool AudioBackend::ensureLive() {
    // Tests isOpen, not isLive, so a device that is open but not live is not opened again at each
    // call.
    if (!AudioDevice::isOpen()) AudioDevice::open();
    return AudioDevice::isLive();
}

bool AudioBackend::live() { return AudioDevice::isLive(); }

void AudioBackend::addClip(AudioClip* clip) { pool().clips.push_back(clip); }

void AudioBackend::removeClip(AudioClip* clip) { std::erase(pool().clips, clip); }

void AudioBackend::replaceClip(AudioClip* from, AudioClip* to) {
    std::replace(pool().clips.begin(), pool().clips.end(), from, to);
}

// Tries the cheapest choice first: a free slot, then a new source, then one whose sound has ended.
int AudioBackend::acquireSource(AudioVoice* owner) {
    if (!ensureLive()) return -1;
    Pool& p = pool();
    int slot = -1;
    for (std::size_t i = 0; i < p.slots.size() && slot < 0; ++i)
        if (!p.slots[i].owner) slot = static_cast<int>(i);
    if (slot < 0 && static_cast<int>(p.slots.size()) < AudioDevice::maxSources) {
        // Clears any earlier error, so the check below speaks only for alGenSources. If that
        // fails, the search goes on to ended sounds.
        alGetError();
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() == AL_NO_ERROR) {
            // Sounds are heard flat, at the listener, whatever the listener's position.
            alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
            alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
            p.slots.push_back({source, nullptr});
            slot = static_cast<int>(p.slots.size()) - 1;
        }
    }
    // All sources taken: take back one whose sound has ended.
    for (std::size_t i = 0; i < p.slots.size() && slot < 0; ++i) {
        // The owner cannot be null here: the first loop found no free slot, and a newly made one
        // would have ended the search.
        if (!sourcePlaying(p.slots[i].source)) {
            // The old voice is told before the slot changes hands; otherwise two voices would hold
            // the same source.
            takeSource(*p.slots[i].owner);
            slot = static_cast<int>(i);
        }
    }
    if (slot < 0) {
        if (!p.warnedFull)
            Log::warning("Audio: " + std::to_string(AudioDevice::maxSources) +
                         " sounds already playing, further sounds play silently");
        p.warnedFull = true;
        return -1;
    }
    p.slots[slot].owner = owner;
    return slot;
}

void AudioBackend::releaseSource(int slot) {
    Pool& p = pool();
    // Accepts the -1 of a failed acquireSource, and an index past the end of a pool that has been
    // emptied.
    if (slot < 0 || slot >= static_cast<int>(p.slots.size())) return;
    resetSource(p.slots[slot].source);
    p.slots[slot].owner = nullptr;
}

void AudioBackend::moveSource(int slot, AudioVoice* newOwner) {
    Pool& p = pool();
    if (slot >= 0 && slot < static_cast<int>(p.slots.size())) p.slots[slot].owner = newOwner;
}

unsigned AudioBackend::sourceId(int slot) {
    Pool& p = pool();
    return slot >= 0 && slot < static_cast<int>(p.slots.size()) ? p.slots[slot].source : 0;
}

int AudioBackend::playingSources() {
    return static_cast<int>(std::count_if(pool().slots.begin(), pool().slots.end(),
                                          [](const Slot& s) { return s.owner && sourcePlaying(s.source); }));
}

// The order matters: voices are told first, then sources are detached and deleted, and buffers go
// last because OpenAL will not delete one still attached. Clips stay registered with buffer_ at 0,
// so AudioClip::buffer() uploads them again on next use.
void AudioBackend::releaseAll() {
    Pool& p = pool();
    for (Slot& s : p.slots) {
        if (s.owner) takeSource(*s.owner);
        resetSource(s.source);
        alDeleteSources(1, &s.source);
    }
    p.slots.clear();
    p.warnedFull = false;
    for (AudioClip* clip : p.clips)
        freeBuffer(*clip);
}

void AudioBackend::takeSource(AudioVoice& voice) { voice.loseSource(); }

void AudioBackend::freeBuffer(AudioClip& clip) {
    if (clip.buffer_) alDeleteBuffers(1, &clip.buffer_);
    clip.buffer_ = 0;
}

} // namespace eng
