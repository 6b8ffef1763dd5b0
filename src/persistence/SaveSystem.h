#pragma once
// The save file: one record in "data.dat" under the data directory, written
// whole at every save and read by each component that needs the record.
//
// What the player earned is never overwritten unseen: each save first copies
// the file it replaces to "data.dat.backup" when that file holds a good
// record, or keeps it aside as "data.dat.damaged" when it does not load. A
// damaged or missing "data.dat" loads from the backup instead, with a warning.
#include "persistence/GameData.h"

#include <cstddef>
#include <optional>
#include <string>

namespace game {

class DataManager;

class SaveSystem {
public:
    static inline const std::string filename = "/data.dat";
    static inline const std::string backupSuffix = ".backup";
    static inline const std::string damagedSuffix = ".damaged";
    // A save file larger than this is not read (a real one is about 500 bytes).
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;

    // The data directory followed directly by `filename`.
    static std::string path();
    static std::string backupPath() { return path() + backupSuffix; }

    // Replaces the file's content with `data`, keeping the replaced file as
    // the backup or aside as damaged (see above). A failed write keeps the old
    // file, is logged as an error and returns false; until a later save
    // succeeds, LoadGameData gives `data` back for this path.
    static bool SaveData(const GameData& data);
    // The same for the record built from `manager`.
    static bool SaveData(const DataManager& manager);

    // The record in the file, or none when there is no file ("Save file not
    // found in <path>", an error line) or when it holds an object of another
    // class (no line). A missing, damaged or unreadable file gives the
    // backup's record when there is a good one; one warning says what
    // happened, once per launch for the same damage.
    static std::optional<GameData> LoadGameData();
    // Whether data.dat or its backup is there: a player with neither is new.
    static bool anySaveExists();

    // Removes temporary files that saves cut short by a kill left behind.
    static void removeStaleTemporaryFiles();
};

} // namespace game
