// Build step: synthesises the game's sounds into the pack the game reads at
// start-up.   make_sound_pack OUTPUT
#include <cstdio>

#include "audio/SoundPack.h"
#include "platform/storage/WholeFile.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sound_pack OUTPUT\n");
        return 2;
    }
    return eng::WholeFile::writeSafely(argv[1], game::SoundPack::build()) ? 0 : 1;
}
