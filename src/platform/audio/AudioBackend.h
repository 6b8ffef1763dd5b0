#pragma once
// Internal to src/platform/audio: the device's side of clips and voices.
// Unsigned ids are OpenAL names (0 = none); slots index the source pool.
namespace eng {

class AudioClip;
class AudioVoice;

class AudioBackend {
public:
    // Opens the device on first use; true when OpenAL is live.
    static bool ensureLive();
    static bool live();

    // Live clips, so that close() can free their buffers.
    static void addClip(AudioClip* clip);
    static void removeClip(AudioClip* clip);
    static void replaceClip(AudioClip* from, AudioClip* to);

    // Source pool. acquireSource gives -1 when every source plays a sound;
    // a source whose sound has ended is taken back from its voice.
    static int acquireSource(AudioVoice* owner);
    static void releaseSource(int slot);
    static void moveSource(int slot, AudioVoice* newOwner);
    static unsigned sourceId(int slot);
    static int playingSources();

    // Called by close(): voices lose their sources, clips their buffers.
    static void releaseAll();

private:
    static void takeSource(AudioVoice& voice);
    static void freeBuffer(AudioClip& clip);
};

} // namespace eng
