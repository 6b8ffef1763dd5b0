// The save file on disk: where it lives, what a load reports, and that a
// failed save never costs the player the previous one.
#include "persistence/SaveStreams.h"
#include "persistence/SaveSystem.h"
#include "persistence/ScratchDirectory.h"
#include "platform/core/Log.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/WholeFile.h"

#include <gtest/gtest.h>

#include <filesystem>

using eng::LogCapture;
using eng::LogLevel;
using game::GameData;
using game::SaveSystem;
using namespace testing_support;
namespace fs = std::filesystem;

namespace {

class SaveSystemTest : public ::testing::Test {
protected:
    SaveSystemTest() { eng::DataDirectory::set(scratch.path()); }
    ~SaveSystemTest() override { eng::DataDirectory::reset(); }

    std::string saveFile() const { return scratch / "data.dat"; }

    ScratchDirectory scratch;
};

std::size_t openFileCount() {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

} // namespace

TEST_F(SaveSystemTest, NoFileIsNoRecordAndSaysWhere) {
    EXPECT_EQ(SaveSystem::filename, "/data.dat");
    EXPECT_EQ(SaveSystem::path(), saveFile());
    LogCapture log;
    EXPECT_FALSE(SaveSystem::LoadGameData().has_value());
    EXPECT_FALSE(SaveSystem::LoadGameData().has_value());
    ASSERT_EQ(log.lines().size(), 2u) << "every reader that finds no file says so";
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.level, LogLevel::Error);
        EXPECT_EQ(line.text, "Save file not found in " + saveFile());
    }
}

TEST_F(SaveSystemTest, SaveThenLoadGivesBackTheRecord) {
    LogCapture log;
    ASSERT_TRUE(SaveSystem::SaveData(sampleRecord()));
    EXPECT_EQ(fs::file_size(saveFile()), 431 + game::GameDataCodec::kLibraryName.size());
    const std::optional<GameData> loaded = SaveSystem::LoadGameData();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, sampleRecord());

    GameData next = sampleRecord();
    next.highScore = 43;
    ASSERT_TRUE(SaveSystem::SaveData(next));
    EXPECT_EQ(SaveSystem::LoadGameData()->highScore, 43);
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch.path()), fs::directory_iterator()), 1)
        << "only data.dat is left in the data directory";
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SaveSystemTest, AFailedSaveKeepsThePreviousRecord) {
    ASSERT_TRUE(SaveSystem::SaveData(sampleRecord()));
    fs::create_directories(eng::WholeFile::temporaryPathFor(saveFile()) + "/occupied");
    GameData next = sampleRecord();
    next.highScore = 1000;
    LogCapture log;
    EXPECT_FALSE(SaveSystem::SaveData(next));
    EXPECT_TRUE(log.contains("Cannot save " + saveFile()));
    EXPECT_EQ(SaveSystem::LoadGameData()->highScore, sampleRecord().highScore);
}

TEST_F(SaveSystemTest, ADataDirectoryThatCannotExistFailsTheSave) {
    writeText(scratch / "blocked", "a file, not a directory");
    eng::DataDirectory::set(scratch / "blocked/inner");
    LogCapture log;
    EXPECT_FALSE(SaveSystem::SaveData(sampleRecord()));
    EXPECT_TRUE(log.contains("Cannot save " + scratch / "blocked/inner/data.dat"));
    EXPECT_FALSE(SaveSystem::LoadGameData().has_value());
}

TEST_F(SaveSystemTest, ADamagedFileIsNoRecordWithOneWarning) {
    std::vector<DamagedCase> cases = damagedCases();
    cases.push_back({"larger than a save can be", std::vector<std::uint8_t>(SaveSystem::kMaxFileBytes + 1, 0)});
    const std::size_t filesBefore = openFileCount();
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(saveFile(), c.bytes);
        LogCapture log;
        EXPECT_FALSE(SaveSystem::LoadGameData().has_value());
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
        EXPECT_TRUE(log.contains("Save file damaged in " + saveFile() + ": "));
    }
    EXPECT_EQ(openFileCount(), filesBefore) << "every file opened for reading is closed again";
}

TEST_F(SaveSystemTest, AnUnreadablePathIsNoRecordWithOneWarning) {
    fs::create_directory(saveFile());
    LogCapture log;
    EXPECT_FALSE(SaveSystem::LoadGameData().has_value());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
    EXPECT_TRUE(log.contains("Save file unreadable in " + saveFile()));
}

TEST_F(SaveSystemTest, AnObjectOfAnotherClassIsNoRecordSilently) {
    writeBytes(saveFile(), buildStream(standardMembers(sampleRecord()), "HighScoreTable"));
    LogCapture log;
    EXPECT_FALSE(SaveSystem::LoadGameData().has_value());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SaveSystemTest, ARecordFromAnotherBuildLoadsAndNamesWhatItIgnored) {
    std::vector<MemberValue> members = standardMembers(sampleRecord());
    members.erase(members.begin() + 2);                                                      // no score
    members.push_back(intMember("total_jumps", 12));                                         // unknown to us
    members[0] = floatMember("master_volume", 0.8f);                                         // moved and repeated
    members[1] = primitiveMember("isRestart", game::NrbfPrimitiveType::Int32, {1, 0, 0, 0}); // wrong type
    writeBytes(saveFile(), buildStream(members, "GameData", "SkyhopLegacy, Version=2.1.0.0"));
    LogCapture log;
    const std::optional<GameData> loaded = SaveSystem::LoadGameData();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->highScore, sampleRecord().highScore);
    EXPECT_EQ(loaded->score, 0);
    EXPECT_FALSE(loaded->isRestart);
    EXPECT_EQ(loaded->version, "");
    EXPECT_EQ(loaded->master_volume, sampleRecord().master_volume) << "the later value wins";
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
    EXPECT_TRUE(log.contains("ignored: isRestart"));
}
