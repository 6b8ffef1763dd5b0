#pragma once
// The save file: one record in "data.dat" under the data directory, written
// whole at every save and read by each component that needs the record.
#include "persistence/GameData.h"

#include <cstddef>
#include <optional>
#include <string>

namespace game {

class DataManager;

class SaveSystem {
public:
    static inline const std::string filename = "/data.dat";
    // A save file larger than this is not read (a real one is about 500 bytes).
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;

    // The data directory followed directly by `filename`.
    static std::string path();

    // Replaces the file's content with `data`. A failed write keeps the old
    // file, is logged as an error and returns false.
    static bool SaveData(const GameData& data);
    // The same for the record built from `manager`.
    static bool SaveData(const DataManager& manager);

    // The record in the file, or none when there is no file ("Save file not
    // found in <path>", an error line), when the file is damaged (one warning
    // saying why) or when it holds an object of another class (no line).
    static std::optional<GameData> LoadGameData();
};

} // namespace game
