#include "persistence/SaveSystem.h"

#include "persistence/DataManager.h"
#include "persistence/GameDataCodec.h"
#include "platform/core/Log.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/WholeFile.h"

namespace game {

std::string SaveSystem::path() { return eng::DataDirectory::get() + filename; }

bool SaveSystem::SaveData(const GameData& data) {
    return eng::WholeFile::writeSafely(path(), GameDataCodec::encode(data));
}

bool SaveSystem::SaveData(const DataManager& manager) { return SaveData(GameData(manager)); }

std::optional<GameData> SaveSystem::LoadGameData() {
    const std::string file = path();
    const eng::FileReadResult read = eng::WholeFile::read(file, kMaxFileBytes);
    switch (read.status) {
    case eng::FileReadStatus::NotFound:
        eng::Log::error("Save file not found in " + file);
        return std::nullopt;
    case eng::FileReadStatus::TooLarge:
        eng::Log::warning("Save file damaged in " + file + ": larger than " + std::to_string(kMaxFileBytes) + " bytes");
        return std::nullopt;
    case eng::FileReadStatus::Failed:
        eng::Log::warning("Save file unreadable in " + file + ": " + read.error);
        return std::nullopt;
    case eng::FileReadStatus::Ok:
        break;
    }

    GameDataDecoding decoded = GameDataCodec::decode(read.bytes);
    switch (decoded.outcome) {
    case GameDataDecoding::Outcome::OtherClass:
        return std::nullopt;
    case GameDataDecoding::Outcome::Damaged:
        eng::Log::warning("Save file damaged in " + file + ": " + decoded.problem);
        return std::nullopt;
    case GameDataDecoding::Outcome::Record:
        break;
    }
    if (!decoded.ignoredMembers.empty()) {
        std::string names;
        for (const std::string& name : decoded.ignoredMembers)
            names += (names.empty() ? "" : ", ") + name;
        eng::Log::warning("Save file in " + file + " has members of an unexpected type, ignored: " + names);
    }
    return std::move(decoded.data);
}

} // namespace game
