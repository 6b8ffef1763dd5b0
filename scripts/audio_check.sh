#!/usr/bin/env bash
# Plays a few of the game's synthesised sounds through OpenAL Soft's wave-file
# output at master volume 1.0 and 0.5 and measures each file with sox, to see
# that the level heard follows the master volume (0.5 is -6.0 dB). Not part of
# CI: it plays in real time and needs sox (apt-get install sox).
#   usage: scripts/audio_check.sh [sound ...]    (default: Success Explosion UIClick EngineLoop)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
command -v sox >/dev/null || { echo "audio_check: needs sox (apt-get install sox)" >&2; exit 1; }
sounds=("$@")
[ ${#sounds[@]} -gt 0 ] || sounds=(Success Explosion UIClick EngineLoop)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/render.cpp" <<'CPP'
// render <sound> <master volume>: plays the sound once (a loop for 1.5 s) on the default device
// and prints how many seconds of it to measure.
#include "audio/SoundSynth.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioVoice.h"
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
int main(int argc, char** argv) {
    if (argc != 3 || !eng::AudioDevice::open()) return 2;
    eng::AudioDevice::setMasterVolume(std::strtof(argv[2], nullptr));
    const eng::AudioClip clip = game::SoundSynth::makeClip(argv[1]);
    eng::AudioVoice voice;
    voice.setClip(&clip);
    voice.setLoop(game::SoundSynth::isLoop(argv[1]));
    voice.play();
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
    while (voice.isPlaying() && (!voice.loop() || std::chrono::steady_clock::now() < until))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    voice.stop();
    std::this_thread::sleep_for(std::chrono::milliseconds(200)); // let the mixer flush the tail
    eng::AudioDevice::close();
    std::printf("%.3f\n", std::min(clip.duration(), 1.0));
    return clip.empty() ? 3 : 0;
}
CPP
# Only the audio layer and the synth, so the check builds while the rest of the tree is in flux.
audio="$root/src/platform/audio"
g++ -std=c++20 -O2 -I"$root/src" "$work/render.cpp" "$audio"/AudioDevice.cpp "$audio"/AudioBackend.cpp \
    "$audio"/AudioClip.cpp "$audio"/AudioVoice.cpp "$root/src/platform/core/Log.cpp" \
    "$root"/src/audio/SoundSynth*.cpp "$root"/src/audio/dsp/*.cpp -lopenal -pthread -o "$work/render"

printf '%-18s %7s %10s %10s %10s\n' sound master "peak dBFS" "RMS dBFS" "vs 1.0 dB"
for sound in "${sounds[@]}"; do
    for master in 1.0 0.5; do
        out="$work/$sound-$master.wav"
        printf '[general]\nchannels=mono\nfrequency=44100\nsample-type=float32\noutput-limiter=false\ndither=false\n[wave]\nfile=%s\n' \
            "$out" >"$work/alsoft.conf"
        seconds=$(ALSOFT_CONF="$work/alsoft.conf" ALSOFT_DRIVERS=wave "$work/render" "$sound" "$master" 2>/dev/null)
        # Measure the sound itself: from its first sample above -90 dBFS, for its length.
        stats=$(sox "$out" -n silence 1 0.0002 -90d trim 0 "$seconds" stats 2>&1)
        peak=$(awk '/^Pk lev dB/ {print $4}' <<<"$stats")
        rms=$(awk '/^RMS lev dB/ {print $4}' <<<"$stats")
        [ "$master" = 1.0 ] && ref=$rms
        printf '%-18s %7s %10s %10s %10.2f\n' "$sound" "$master" "$peak" "$rms" "$(awk -v a="$rms" -v b="$ref" 'BEGIN {print a - b}')"
    done
done
