// Writes a few valid save streams into the directory given on the command
// line, as the fuzzer's starting corpus.
#include "persistence/GameDataCodec.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// True only if the whole buffer was written and the close succeeded: buffered bytes may go out as
// late as fclose, so a full disk can show up there first. The close comes before the test of ok,
// so a short write still releases the file.
bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus directory>\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];

    // The counters all differ from one another, so two of them swapped in the codec would change
    // the stream.
    game::GameData played;
    played.isRestart = true;
    played.score = 12;
    played.highScore = 48;
    played.cubes = 230;
    played.tutorial_done = true;
    played.isRocketRotationClockWise = true;
    played.master_volume = 0.6f;
    played.total_score = 512;
    played.total_cubes = 301;
    played.total_deaths_platform = 20;
    played.total_deaths_asteroids = 31;
    played.total_deaths_moon = 4;
    played.total_run_out_of_fuel = 9;
    played.total_fuel_cans_used = 14;
    played.total_magnet_used = 3;
    played.total_immunity_used = 5;
    played.total_lasers_used = 11;

    // The && chain stops at the first failure, leaving the later files unwritten. The third stream
    // holds the same record as the second and differs in the library name passed to encode.
    const bool ok = writeFile(dir + "/first_launch.dat", game::GameDataCodec::encode(game::GameData{})) &&
                    writeFile(dir + "/played.dat", game::GameDataCodec::encode(played)) &&
                    writeFile(dir + "/other_library.dat",
                              game::GameDataCodec::encode(
                                  played, "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"));
    if (!ok) std::fprintf(stderr, "save_seed: cannot write into %s\n", dir.c_str());
    return ok ? 0 : 1;
}
