// The save file on disk: where it lives, what a load reports, and that a
// failed save never costs the player the previous one.
#include "persistence/SaveStreams.h"
#include "persistence/SaveSystem.h"
#include "persistence/ScratchDirectory.h"
#include "platform/core/Log.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/WholeFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

using eng::LogCapture;
using eng::LogLevel;
using game::GameData;
using game::SaveSystem;
using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// Each test gets a new fixture and so an empty scratch directory of its own, which the
// process-wide data directory points to while the test runs. The SaveSystem calls are static, so
// this redirection is what keeps one test's files out of the next.
class SaveSystemTest : public ::testing::Test {
protected:
    // scratch is declared further down, but all members are built before the constructor body
    // runs, so its path is ready here.
    SaveSystemTest() { eng::DataDirectory::set(scratch.path()); }
    // The destructor body runs before the members are destroyed, so the data directory stops
    // pointing at scratch while scratch still exists.
    ~SaveSystemTest() override { eng::DataDirectory::reset(); }

    std::string saveFile() const { return scratch / "data.dat"; }
    // Two saves, so the first is the backup; returns the first.
    static GameData saveTwice() {
        // The two records differ in nothing but the high score, 30 against 31, so comparing a
        // loaded record with the returned one tells which save it came from.
        GameData older = sampleRecord(), newer = sampleRecord();
        older.highScore = 30;
        newer.highScore = 31;
        // EXPECT rather than ASSERT, because a gtest ASSERT can only be used in a function that
        // returns void.
        EXPECT_TRUE(SaveSystem::SaveData(older));
        EXPECT_TRUE(SaveSystem::SaveData(newer));
        return older;
    }

    ScratchDirectory scratch;
};

// Counts the descriptors this process has open, as Linux lists them under /proc/self/fd. The
// directory iterator holds a descriptor of its own while it counts, so the result means something
// only when compared with another call.
std::size_t openFileCount() {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

} // namespace

TEST_F(SaveSystemTest, NoFileIsNoRecordAndSaysWhere) {
    EXPECT_EQ(SaveSystem::filename, "/data.dat");
    EXPECT_EQ(SaveSystem::path(), saveFile());
    LogCapture log;
    EXPECT_FALSE(SaveSystem::LoadGameData().has_value());
    // The second load shows that this error is repeated for every reader, unlike the warning about
    // a backup standing in, which is expected once.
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
    // The length of the library name is kept apart from the other 431 bytes, so a new name moves
    // the expectation with it, while any other change in the encoded size fails here.
    EXPECT_EQ(fs::file_size(saveFile()), 431 + game::GameDataCodec::kLibraryName.size());
    const std::optional<GameData> loaded = SaveSystem::LoadGameData();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, sampleRecord());

    EXPECT_FALSE(fs::exists(SaveSystem::backupPath())) << "the first save has nothing to back up";

    GameData next = sampleRecord();
    next.highScore = 43;
    ASSERT_TRUE(SaveSystem::SaveData(next));
    EXPECT_EQ(SaveSystem::LoadGameData()->highScore, 43);
    // Compares raw bytes, not a decoded record, so the backup has to be the first save unchanged.
    EXPECT_EQ(readBytes(SaveSystem::backupPath()), game::GameDataCodec::encode(sampleRecord()))
        << "the file a save replaces is the backup";
    // A temporary file left behind by either save would make this three.
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch.path()), fs::directory_iterator()), 2)
        << "only data.dat and its backup are left in the data directory";
    EXPECT_TRUE(log.lines().empty());
}

// Every case is a file that exists but gives no record, each for a different reason. The save that
// follows must succeed, keep the old bytes under a new name and not treat them as a backup.
TEST_F(SaveSystemTest, AFileThatDidNotLoadIsMovedAsideByTheNextSave) {
    const std::vector<std::uint8_t> good = game::GameDataCodec::encode(sampleRecord());
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        // Read and write for the owner unless a case says otherwise; the permissions case leaves
        // out the read bit.
        fs::perms perms = fs::perms::owner_read | fs::perms::owner_write;
    };
    std::vector<Case> cases = {
        {"truncated by one byte", {good.begin(), good.end() - 1}},
        {"bytes flipped",
         [&] {
             auto b = good;
             // Inverting all eight bits guarantees that the byte differs from the good one,
             // whatever its value was.
             b[SaveOffsets::classRecord] ^= 0xff;
             return b;
         }()},
        {"over the size limit", std::vector<std::uint8_t>(SaveSystem::kMaxFileBytes + 1, 7)},
        {"an object of another class", buildStream(standardMembers(sampleRecord()), "HighScoreTable")},
    };
    // Root can read a file whatever its permission bits say, so under root this file would load
    // and the case would prove nothing.
    if (::geteuid() != 0) cases.push_back({"unreadable for permissions", good, fs::perms::owner_write});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A directory for each case, so that the numbered names start afresh. With one shared
        // directory the second case would find .damaged-2 taken by the first.
        ScratchDirectory dir;
        eng::DataDirectory::set(dir.path());
        const std::string file = dir / "data.dat";
        // Occupying the plain .damaged name makes the save pick the next free one, which is why
        // .damaged-2 is expected below.
        writeBytes(file + ".damaged", {1, 2, 3}); // an earlier one stays too
        writeBytes(file, c.bytes);
        fs::permissions(file, c.perms);
        EXPECT_FALSE(SaveSystem::LoadGameData().has_value());

        // Capturing starts after the failed load, so that its report is not mixed with what the
        // save logs.
        LogCapture log;
        GameData next = sampleRecord();
        next.highScore = 7;
        ASSERT_TRUE(SaveSystem::SaveData(next));
        EXPECT_TRUE(log.contains("Save file " + file + " did not load; moved it aside to " + file + ".damaged-2"))
            << "says where the old file went";
        // The file from the permissions case may still be write-only after the move, and its bytes
        // could not be read back for the comparison.
        fs::permissions(file + ".damaged-2", fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(readBytes(file + ".damaged-2"), c.bytes) << "kept exactly as it was";
        EXPECT_EQ(readBytes(file + ".damaged"), (std::vector<std::uint8_t>{1, 2, 3}));
        EXPECT_FALSE(fs::exists(file + ".backup")) << "a file that did not load is no backup";
        EXPECT_EQ(SaveSystem::LoadGameData()->highScore, 7);

        // Without this the message from the first save would still be there and the next check
        // would fail.
        log.clear();
        ASSERT_TRUE(SaveSystem::SaveData(next));
        EXPECT_FALSE(log.contains("moved it aside")) << "only a file that did not load is moved";
        EXPECT_FALSE(fs::exists(file + ".damaged-3"));
    }
}

TEST_F(SaveSystemTest, ADamagedFileLoadsThePreviousSaveWithAWarning) {
    const GameData older = saveTwice();
    std::vector<std::uint8_t> bytes = readBytes(saveFile());
    // Losing the last byte is enough to make the file fail to load, while the backup from the
    // first save stays good.
    bytes.pop_back();
    writeBytes(saveFile(), bytes);

    LogCapture log;
    const std::optional<GameData> loaded = SaveSystem::LoadGameData();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, older);
    // One line covers both facts, the damage and the backup that stood in for it.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
    EXPECT_TRUE(log.contains("Save file damaged in " + saveFile() + ": "));
    EXPECT_TRUE(log.contains("; loaded the previous save from " + SaveSystem::backupPath() + " instead"));

    // The next save moves the damaged file aside and leaves the backup alone.
    GameData latest = sampleRecord();
    // 32 differs from both earlier scores, 30 in the backup and 31 in the damaged file, so the
    // last load can only be answered by this save.
    latest.highScore = 32;
    ASSERT_TRUE(SaveSystem::SaveData(latest));
    EXPECT_EQ(readBytes(saveFile() + ".damaged"), bytes);
    // If the save had backed up the file it replaced, as it does with a good one, the damaged
    // bytes would have overwritten the one good copy.
    EXPECT_EQ(readBytes(SaveSystem::backupPath()), game::GameDataCodec::encode(older));
    EXPECT_EQ(SaveSystem::LoadGameData()->highScore, 32);

    // Both damaged: no record, and the warning says so.
    writeBytes(saveFile(), {0});
    // A single zero byte is too short to be a record, so neither file can be decoded now.
    writeBytes(SaveSystem::backupPath(), {0});
    log.clear();
    EXPECT_FALSE(SaveSystem::LoadGameData().has_value());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("the backup " + SaveSystem::backupPath() + " does not load either"));
}

TEST_F(SaveSystemTest, ALostFileLoadsThePreviousSaveAndTheNextSaveKeepsIt) {
    const GameData older = saveTwice();
    fs::remove(saveFile());
    // The backup alone counts as a save.
    EXPECT_TRUE(SaveSystem::anySaveExists());

    LogCapture log;
    // Two loads in a row stand for two readers in the same launch. Both must get the record,
    // though the warning comes once.
    for (int reader = 0; reader < 2; ++reader) {
        const std::optional<GameData> loaded = SaveSystem::LoadGameData();
        ASSERT_TRUE(loaded.has_value());
        EXPECT_EQ(*loaded, older);
    }
    EXPECT_TRUE(log.contains("Save file not found in " + saveFile()));
    EXPECT_TRUE(log.contains("Save file missing in " + saveFile() + "; loaded the previous save from " +
                             SaveSystem::backupPath() + " instead"));
    EXPECT_EQ(log.count("loaded the previous save"), 1) << "one warning a launch";

    GameData latest = sampleRecord();
    latest.highScore = 32;
    ASSERT_TRUE(SaveSystem::SaveData(latest));
    // With the main file gone the save has nothing to turn into a backup, so the record with score
    // 30 must still be there.
    EXPECT_EQ(readBytes(SaveSystem::backupPath()), game::GameDataCodec::encode(older)) << "the backup is untouched";
    EXPECT_EQ(SaveSystem::LoadGameData()->highScore, 32);

    // Only a backup that loads stands in.
    fs::remove(saveFile());
    writeBytes(SaveSystem::backupPath(), {0});
    EXPECT_FALSE(SaveSystem::LoadGameData().has_value());
}

// Five files that differ in owner, suffix or base name are put beside a real save, and the sweep
// must take exactly the two whose writer cannot still be busy.
TEST_F(SaveSystemTest, StaleTemporaryFilesOfKilledSavesAreRemoved) {
    // Yields the id of a process that has ended. Waiting for the child matters: until it is reaped
    // it remains as a zombie and its id still counts as existing.
    const pid_t gone = [] {
        const pid_t child = ::fork();
        // _exit leaves without running exit handlers or flushing the copied output buffers, so the
        // child does not print or clean up anything that belongs to the test process.
        if (child == 0) ::_exit(0);
        ::waitpid(child, nullptr, 0);
        return child;
    }();
    // Named after this very process, which is alive, and yet expected to go.
    const std::string ours = saveFile() + ".tmp-" + std::to_string(::getpid());
    const std::string ofGone = saveFile() + ".tmp-" + std::to_string(gone);
    const std::string ofLiving = saveFile() + ".tmp-1"; // init: alive, and the file is fresh
    const std::string old = saveFile() + ".tmp-1-old";
    // The id is that of the ended process, so the different base name is the one thing that
    // protects this file.
    const std::string unrelated = scratch / "prefs.json.tmp-" + std::to_string(gone);
    ASSERT_TRUE(SaveSystem::SaveData(sampleRecord()));
    for (const std::string& f : {ours, ofGone, ofLiving, old, unrelated})
        writeText(f, "half a save");

    LogCapture log;
    SaveSystem::removeStaleTemporaryFiles();
    EXPECT_FALSE(fs::exists(ours));
    EXPECT_FALSE(fs::exists(ofGone));
    EXPECT_TRUE(fs::exists(ofLiving)) << "a save that may still be running is left alone";
    EXPECT_TRUE(fs::exists(old)) << "not a temporary file of ours";
    EXPECT_TRUE(fs::exists(unrelated)) << "only the save's own";
    EXPECT_TRUE(fs::exists(saveFile()));
    EXPECT_TRUE(log.contains("Removed 2 unfinished temporary files of " + saveFile()));

    // Age overrides the check for a living process: the same file that survived the first sweep
    // goes once it looks an hour old.
    const auto aged = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(ofLiving, aged);
    SaveSystem::removeStaleTemporaryFiles();
    EXPECT_FALSE(fs::exists(ofLiving)) << "no save takes an hour";
}

TEST_F(SaveSystemTest, AFailedSaveKeepsThePreviousRecord) {
    ASSERT_TRUE(SaveSystem::SaveData(sampleRecord()));
    // Puts a directory where the save wants to write its temporary file. Having an entry inside,
    // it can neither be opened as a file nor be deleted by a plain remove, so the save fails
    // before it touches data.dat.
    fs::create_directories(eng::WholeFile::temporaryPathFor(saveFile()) + "/occupied");
    GameData next = sampleRecord();
    next.highScore = 1000;
    LogCapture log;
    EXPECT_FALSE(SaveSystem::SaveData(next));
    EXPECT_TRUE(log.contains("Cannot save " + saveFile()));
    EXPECT_EQ(readBytes(saveFile()), game::GameDataCodec::encode(sampleRecord()))
        << "the file keeps the last good save";
    // Disk and memory differ on purpose here: the file still holds the sample record while the
    // load answers with the unsaved 1000.
    EXPECT_EQ(SaveSystem::LoadGameData()->highScore, 1000) << "until the game closes, its readers keep what was earned";

    // The directory is not empty, so it takes remove_all to clear the way for the next save.
    fs::remove_all(eng::WholeFile::temporaryPathFor(saveFile()));
    next.highScore = 1001;
    ASSERT_TRUE(SaveSystem::SaveData(next));
    EXPECT_EQ(SaveSystem::LoadGameData()->highScore, 1001);
    EXPECT_EQ(readBytes(saveFile()), game::GameDataCodec::encode(next));
}

TEST_F(SaveSystemTest, ADataDirectoryThatCannotExistFailsTheSave) {
    writeText(scratch / "blocked", "a file, not a directory");
    // A path below a regular file cannot be created as a directory, not even by root.
    eng::DataDirectory::set(scratch / "blocked/inner");
    LogCapture log;
    EXPECT_FALSE(SaveSystem::SaveData(sampleRecord()));
    // The slash binds tighter than the plus, so the path is joined first and then appended to the
    // text.
    EXPECT_TRUE(log.contains("Cannot save " + scratch / "blocked/inner/data.dat"));
    EXPECT_EQ(SaveSystem::LoadGameData(), sampleRecord()) << "kept for this launch only";
}

TEST_F(SaveSystemTest, ADamagedFileIsNoRecordWithOneWarning) {
    std::vector<DamagedCase> cases = damagedCases();
    // One byte above the limit, the smallest size that must be refused.
    cases.push_back({"larger than a save can be", std::vector<std::uint8_t>(SaveSystem::kMaxFileBytes + 1, 0)});
    const std::size_t filesBefore = openFileCount();
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(saveFile(), c.bytes);
        // A new capture for each case. They all share one path, so a warning about the first
        // damaged file must not silence the one about the next.
        LogCapture log;
        EXPECT_FALSE(SaveSystem::LoadGameData().has_value());
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
        EXPECT_TRUE(log.contains("Save file damaged in " + saveFile() + ": "));
    }
    EXPECT_EQ(openFileCount(), filesBefore) << "every file opened for reading is closed again";
}

TEST_F(SaveSystemTest, AnUnreadablePathIsNoRecordWithOneWarning) {
    // A directory in place of the file exists but cannot be read as one. The report must therefore
    // say unreadable, not missing or damaged, and unlike permission bits this also holds under
    // root.
    fs::create_directory(saveFile());
    LogCapture log;
    EXPECT_FALSE(SaveSystem::LoadGameData().has_value());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
    EXPECT_TRUE(log.contains("Save file unreadable in " + saveFile()));
}

// The stream is well formed and merely holds a different class, so unlike damage it causes no
// warning.
TEST_F(SaveSystemTest, AnObjectOfAnotherClassIsNoRecordSilently) {
    writeBytes(saveFile(), buildStream(standardMembers(sampleRecord()), "HighScoreTable"));
    LogCapture log;
    EXPECT_FALSE(SaveSystem::LoadGameData().has_value());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SaveSystemTest, ARecordFromAnotherBuildLoadsAndNamesWhatItIgnored) {
    std::vector<MemberValue> members = standardMembers(sampleRecord());
    // The edits depend on their order: the erase goes by the position in the standard list, and
    // the two replacements use positions in front of it, which the erase does not shift.
    members.erase(members.begin() + 2);                                                      // no score
    members.push_back(intMember("total_jumps", 12));                                         // unknown to us
    // Takes the place of another member, which is then absent, and puts 0.8 ahead of the regular
    // master_volume entry further back.
    members[0] = floatMember("master_volume", 0.8f);                                         // moved and repeated
    // The four bytes are the integer 1. It must be ignored for its type and not be read as true.
    members[1] = primitiveMember("isRestart", game::NrbfPrimitiveType::Int32, {1, 0, 0, 0}); // wrong type
    writeBytes(saveFile(), buildStream(members, "GameData", "SkyhopLegacy, Version=2.1.0.0"));
    LogCapture log;
    const std::optional<GameData> loaded = SaveSystem::LoadGameData();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->highScore, sampleRecord().highScore);
    // Fields without a usable value in the stream end up with their defaults: 0, false and an
    // empty string.
    EXPECT_EQ(loaded->score, 0);
    EXPECT_FALSE(loaded->isRestart);
    EXPECT_EQ(loaded->version, "");
    EXPECT_EQ(loaded->master_volume, sampleRecord().master_volume) << "the later value wins";
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
    EXPECT_TRUE(log.contains("ignored: isRestart"));
}
