#include "persistence/SaveSystem.h"

#include <filesystem>

#include "persistence/DataManager.h"
#include "persistence/GameDataCodec.h"
#include "platform/core/Log.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/WholeFile.h"

namespace game {
namespace {

// What one file at a save path holds.
struct SaveFileContent {
    // Missing and OtherClass carry no problem text. Unusable covers files that are too large,
    // unreadable or damaged, and is the one kind that sends a load to the backup.
    enum class Kind { Missing, Unusable, OtherClass, Record };
    Kind kind = Kind::Missing;
    GameData data;                   // when Record
    std::vector<std::uint8_t> bytes; // the file as read, when it could be read
    std::string problem;             // when Unusable: "Save file damaged in <path>: why"
    // Filled only for a Record: such members do not stop the file from loading.
    std::vector<std::string> ignoredMembers;
};

SaveFileContent readSaveFile(const std::string& file) {
    SaveFileContent content;
    eng::FileReadResult read = eng::WholeFile::read(file, SaveSystem::kMaxFileBytes);
    switch (read.status) {
    case eng::FileReadStatus::NotFound:
        return content;
    case eng::FileReadStatus::TooLarge:
        content.kind = SaveFileContent::Kind::Unusable;
        content.problem =
            "Save file damaged in " + file + ": larger than " + std::to_string(SaveSystem::kMaxFileBytes) + " bytes";
        return content;
    case eng::FileReadStatus::Failed:
        content.kind = SaveFileContent::Kind::Unusable;
        content.problem = "Save file unreadable in " + file + ": " + read.error;
        return content;
    case eng::FileReadStatus::Ok:
        break;
    }

    GameDataDecoding decoded = GameDataCodec::decode(read.bytes);
    // Moved only after decode has read them. The original bytes are kept so that a backup is an
    // exact copy of the file, not a new encoding of the record.
    content.bytes = std::move(read.bytes);
    switch (decoded.outcome) {
    case GameDataDecoding::Outcome::OtherClass:
        content.kind = SaveFileContent::Kind::OtherClass;
        break;
    case GameDataDecoding::Outcome::Damaged:
        content.kind = SaveFileContent::Kind::Unusable;
        content.problem = "Save file damaged in " + file + ": " + decoded.problem;
        break;
    case GameDataDecoding::Outcome::Record:
        content.kind = SaveFileContent::Kind::Record;
        content.data = std::move(decoded.data);
        content.ignoredMembers = std::move(decoded.ignoredMembers);
        break;
    }
    return content;
}

void reportIgnoredMembers(const std::string& file, const SaveFileContent& content) {
    if (content.ignoredMembers.empty()) return;
    std::string names;
    // The separator depends on what has been gathered so far, so two names give "a, b" with no
    // comma at either end.
    for (const std::string& name : content.ignoredMembers)
        names += (names.empty() ? "" : ", ") + name;
    eng::Log::warning("Save file in " + file + " has members of an unexpected type, ignored: " + names);
}

// Before `file` is replaced: a good record becomes the backup, anything else
// that is there is kept aside. False when it cannot be kept, so the caller
// does not write over it.
bool keepWhatIsReplaced(const std::string& file) {
    // Judged by what is on disk now, not by an earlier load, since the file may have changed in
    // between.
    const SaveFileContent current = readSaveFile(file);
    switch (current.kind) {
    case SaveFileContent::Kind::Missing:
        return true;
    // Only bytes that have just decoded reach the backup, so a damaged main file cannot push out
    // the last good copy.
    case SaveFileContent::Kind::Record:
        // A failed backup is logged by the write; the save itself goes on.
        eng::WholeFile::writeSafely(file + SaveSystem::backupSuffix, current.bytes);
        return true;
    case SaveFileContent::Kind::Unusable:
    case SaveFileContent::Kind::OtherClass:
        break;
    }
    // An empty result means the file could not be moved. Otherwise it holds the new name, which
    // goes into the log.
    const std::optional<std::string> aside = eng::WholeFile::keepAside(file, SaveSystem::damagedSuffix);
    if (!aside) {
        eng::Log::error("Cannot save " + file + ": the file there did not load and cannot be moved aside; it is kept.");
        return false;
    }
    eng::Log::warning("Save file " + file + " did not load; moved it aside to " + *aside + " before saving over it.");
    return true;
}

// What the last save could not write, and where it was meant to go. The
// readers of this launch get it instead of the older file, so a full disk or
// an unusable folder costs the player's progress only when the game closes,
// as the player is told.
struct UnsavedRecord {
    std::string file;
    GameData data;
};
std::optional<UnsavedRecord>& unsaved() {
    static std::optional<UnsavedRecord> record;
    return record;
}

// The last damage reported: every reader of a launch loads the file, and one
// warning is enough for the same damage.
struct ReportedDamage {
    std::string message;
    std::vector<std::uint8_t> bytes;
};
std::optional<ReportedDamage>& reportedDamage() {
    static std::optional<ReportedDamage> damage;
    return damage;
}

void warnOfDamage(const std::string& message, const SaveFileContent& main) {
    std::optional<ReportedDamage>& last = reportedDamage();
    if (last && last->message == message && last->bytes == main.bytes) return;
    last = ReportedDamage{message, main.bytes};
    eng::Log::warning(message);
}

} // namespace

std::string SaveSystem::path() { return eng::DataDirectory::get() + filename; }

bool SaveSystem::SaveData(const GameData& data) {
    const std::string file = path();
    if (keepWhatIsReplaced(file) && eng::WholeFile::writeSafely(file, GameDataCodec::encode(data))) {
        unsaved().reset();
        reportedDamage().reset(); // a file damaged again later is reported again
        return true;
    }
    unsaved() = UnsavedRecord{file, data};
    return false;
}

bool SaveSystem::SaveData(const DataManager& manager) { return SaveData(GameData(manager)); }

std::optional<GameData> SaveSystem::LoadGameData() {
    const std::string file = path();
    if (const std::optional<UnsavedRecord>& pending = unsaved(); pending && pending->file == file) return pending->data;
    SaveFileContent main = readSaveFile(file);
    const std::string backup = file + backupSuffix;
    switch (main.kind) {
    case SaveFileContent::Kind::Missing: {
        eng::Log::error("Save file not found in " + file);
        // A data.dat lost beside a good backup is not a new player: what they earned loads from the
        // backup, and the next save writes data.dat again without touching it.
        SaveFileContent previous = readSaveFile(backup);
        if (previous.kind != SaveFileContent::Kind::Record) return std::nullopt;
        warnOfDamage("Save file missing in " + file + "; loaded the previous save from " + backup + " instead", main);
        reportIgnoredMembers(backup, previous);
        return std::move(previous.data);
    }
    case SaveFileContent::Kind::OtherClass:
        return std::nullopt;
    case SaveFileContent::Kind::Record:
        reportIgnoredMembers(file, main);
        return std::move(main.data);
    case SaveFileContent::Kind::Unusable:
        break;
    }

    SaveFileContent previous = readSaveFile(backup);
    switch (previous.kind) {
    case SaveFileContent::Kind::Missing:
        warnOfDamage(main.problem, main);
        return std::nullopt;
    case SaveFileContent::Kind::Record:
        warnOfDamage(main.problem + "; loaded the previous save from " + backup + " instead", main);
        reportIgnoredMembers(backup, previous);
        return std::move(previous.data);
    case SaveFileContent::Kind::Unusable:
    case SaveFileContent::Kind::OtherClass:
        break;
    }
    warnOfDamage(main.problem + "; the backup " + backup + " does not load either", main);
    return std::nullopt;
}

bool SaveSystem::anySaveExists() {
    std::error_code ec;
    return std::filesystem::exists(path(), ec) || std::filesystem::exists(backupPath(), ec);
}

void SaveSystem::removeStaleTemporaryFiles() { eng::WholeFile::removeStaleTemporaryFiles(path()); }

} // namespace game
