/*
 * Runs the file layer against real directories: choosing the data directory, reading and replacing
 * whole files, the write hook, the log file and the preference store. Most tests work in a
 * ScratchDirectory, cause failures with real obstacles such as a directory where a file should go,
 * then check the return value, the bytes left on disk and the captured log. Saves go to a
 * temporary file that then replaces the target, so blocking temporaryPathFor() makes a save fail,
 * for preferences too. The data directory, the log file and the hook are static settings shared by
 * the tests of one process.
 */
#include "persistence/ScratchDirectory.h"
#include "platform/core/Log.h"
#include "platform/services/AnalyticsEventLog.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/WholeFile.h"
#include "platform/storage/WriteThrough.h"
#include "support/FileSizeLimit.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>

#include <sys/wait.h>
#include <unistd.h>

using eng::DataDirectory;
using eng::FileReadStatus;
using eng::LogCapture;
using eng::LogLevel;
using eng::PreferenceStore;
using eng::WholeFile;
using testing_support::FileSizeLimit;
using testing_support::readText;
using testing_support::ScratchDirectory;
using testing_support::writeText;
namespace fs = std::filesystem;

namespace {

// Counts lines of exactly this level, so a test can demand one report of a failure and also notice
// a second one.
int linesAt(const LogCapture& log, LogLevel level) {
    int n = 0;
    for (const auto& line : log.lines())
        n += line.level == level;
    return n;
}

// Puts the data directory back to the platform default when a test ends.
struct DataDirectoryGuard {
    // A failing ASSERT_ returns from the test body at once, so the reset sits in a destructor.
    // Declared after the ScratchDirectory, the guard is destroyed first, and the static setting
    // stops naming the scratch path before that object goes.
    ~DataDirectoryGuard() { DataDirectory::reset(); }
};

} // namespace

TEST(DataDirectory, SetDropsTrailingSeparatorsAndCreatesTheDirectory) {
    ScratchDirectory scratch;
    DataDirectoryGuard guard;
    // Neither "a" nor "b" exists yet, so both levels must be made. The separators have to go
    // because callers append "/data.dat" to get() themselves.
    DataDirectory::set(scratch / "a/b//");
    EXPECT_EQ(DataDirectory::get(), scratch / "a/b");
    EXPECT_TRUE(fs::is_directory(scratch / "a/b"));

    // Removed behind our back: the next get() makes it again.
    fs::remove_all(scratch / "a");
    EXPECT_EQ(DataDirectory::get(), scratch / "a/b");
    EXPECT_TRUE(fs::is_directory(scratch / "a/b"));
}

TEST(DataDirectory, DefaultsToThePlatformPerUserDirectory) {
    ScratchDirectory scratch;
    DataDirectoryGuard guard;
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the pointer getenv returned. Afterwards `old` only
    // tells whether the variable was set at all, which decides between restoring and unsetting it.
    const std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", scratch.path().c_str(), 1);
    // The default depends on XDG_DATA_HOME, so the variable has to be changed before the reset and
    // the get() that follows.
    DataDirectory::reset();
    const std::string dir = DataDirectory::get();
    if (old)
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");

    EXPECT_EQ(dir, scratch / "Skyhop/Skyhop");
    EXPECT_TRUE(fs::is_directory(dir));
}

TEST(DataDirectory, APathThatCannotBeCreatedIsReportedAndWritesThenFail) {
    ScratchDirectory scratch;
    DataDirectoryGuard guard;
    writeText(scratch / "file", "x"); // a file where a directory should be
    LogCapture log;
    DataDirectory::set(scratch / "file/data");
    // get() can try to create the directory again, as the end of this test shows, so a failure
    // that lasts must not be logged once per call.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(DataDirectory::get(), scratch / "file/data");
    EXPECT_EQ(log.count("Cannot create the data directory " + scratch / "file/data"), 1) << "said once";
    EXPECT_NE(DataDirectory::problem().find("Cannot create the data directory"), std::string::npos);
    // get() still returns the unusable path, so it is the write that has to fail and say so.
    EXPECT_FALSE(WholeFile::writeSafely(DataDirectory::get() + "/data.dat", std::string_view("abc")));
    EXPECT_TRUE(log.contains("Cannot save " + scratch / "file/data/data.dat"));
    EXPECT_FALSE(log.contains("the previous file is kept")) << "there was none";

    fs::remove(scratch / "file");
    // This call has to come before the problem() check: it makes the directory now that the path
    // is free, and the earlier problem is cleared with it.
    EXPECT_EQ(DataDirectory::get(), scratch / "file/data");
    EXPECT_EQ(DataDirectory::problem(), "") << "usable again once the file is out of the way";
}

TEST(DataDirectory, AFolderThatCannotBeWrittenInIsReported) {
    ScratchDirectory scratch;
    const std::string locked = scratch / "locked";
    fs::create_directories(locked);
    using P = fs::perms;
    // The child has to pass through this parent under another user id. Were it closed to others,
    // the child would be stopped here and never reach the locked folder.
    fs::permissions(scratch.path(), P::owner_all | P::group_read | P::group_exec | P::others_read | P::others_exec);
    // No write bit for anyone, but reading and entering stay allowed: the folder is found to
    // exist, and only writing in it fails.
    fs::permissions(locked,
                    P::owner_read | P::owner_exec | P::group_read | P::group_exec | P::others_read | P::others_exec);
    // The superuser writes anywhere, so the check runs as an ordinary user in a child process.
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    // The child has its own copy of memory, so an EXPECT_ failing there would never reach the
    // parent's results. It reports through its exit code, and _exit leaves without running the
    // test program's own cleanup.
    if (child == 0) {
        // The group is changed first because a process that has given up the superuser's id may no
        // longer change its group.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
        LogCapture log;
        DataDirectory::set(locked);
        // The find must give 0, so the problem text has to begin with this message, and the log
        // must hold it exactly once.
        const bool reported = DataDirectory::problem().find("Cannot write in the data directory " + locked) == 0 &&
                              log.count("Cannot write in the data directory") == 1;
        const bool saveFails = !WholeFile::writeSafely(DataDirectory::get() + "/data.dat", std::string_view("abc"));
        ::_exit(reported && saveFails ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child killed by a signal has no exit code to read, so a normal exit is checked first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not reported as it should be; 2: could not become an ordinary user";
    fs::permissions(locked, P::owner_all);

    // Only from here on does the parent touch the setting; what the child set stayed in the child.
    // The same folder, now writable, must give no problem.
    DataDirectoryGuard guard;
    DataDirectory::set(locked);
    EXPECT_EQ(DataDirectory::problem(), "") << "a folder the game can write in is fine";
}

TEST(LogFile, ALogKeptAcrossLaunchesStaysBounded) {
    ScratchDirectory scratch;
    const std::string path = scratch / "skyhop.log";
    // One byte over the limit, the smallest log that must be moved aside when the file is set.
    const std::string full(eng::Log::kMaxFileBytes + 1, 'x');
    writeText(path, full);
    eng::Log::setFile(path);
    eng::Log::info("a new launch");
    eng::Log::setFile("");
    EXPECT_EQ(readText(path + ".old"), full) << "the full log moved aside whole";
    EXPECT_EQ(readText(path), "[info] a new launch\n");

    eng::Log::setFile(path);
    eng::Log::info("the next launch");
    eng::Log::setFile("");
    EXPECT_EQ(readText(path), "[info] a new launch\n[info] the next launch\n") << "a small log is appended to";
}

TEST(WholeFile, ReadReportsWhatItFound) {
    ScratchDirectory scratch;
    writeText(scratch / "small", "hello");
    writeText(scratch / "empty", "");
    // One byte more than the limit of 100 passed to read() below, while "limit" has exactly 100.
    // The limit is inclusive: 100 bytes are read, 101 give TooLarge and no bytes.
    writeText(scratch / "big", std::string(101, 'x'));
    writeText(scratch / "limit", std::string(100, 'x'));
    fs::create_directory(scratch / "dir");

    struct Case {
        const char* name;
        FileReadStatus status;
        // Number of bytes expected back; 0 for each status other than Ok, so a refused file never
        // yields part of its content.
        std::size_t size;
    };
    const Case cases[] = {
        {"small", FileReadStatus::Ok, 5},
        {"empty", FileReadStatus::Ok, 0},
        {"limit", FileReadStatus::Ok, 100},
        {"big", FileReadStatus::TooLarge, 0},
        {"missing", FileReadStatus::NotFound, 0},
        {"dir", FileReadStatus::Failed, 0},
        {"small/inside", FileReadStatus::NotFound, 0}, // a file where its folder should be: nothing there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const eng::FileReadResult result = WholeFile::read(scratch / c.name, 100);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.bytes.size(), c.size);
        // Only Failed must carry an explanation; the other statuses say enough by themselves.
        if (c.status == FileReadStatus::Failed) {
            EXPECT_FALSE(result.error.empty());
        }
    }
    // The temporary result lives to the end of the full expression, so data() is still valid while
    // the string copies the five bytes.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(WholeFile::read(scratch / "small", 100).bytes.data()), 5),
              "hello");
}

TEST(WholeFile, SafeWriteCreatesAndReplacesLeavingNoTemporaryFile) {
    ScratchDirectory scratch;
    const std::string path = scratch / "data.dat";
    LogCapture log;
    // Longer than the second content on purpose: if the replacement were written over the old
    // bytes, the tail of this text would still follow "second".
    ASSERT_TRUE(WholeFile::writeSafely(path, std::string_view("first, longer content")));
    EXPECT_EQ(readText(path), "first, longer content");
    ASSERT_TRUE(WholeFile::writeSafely(path, std::string_view("second")));
    EXPECT_EQ(readText(path), "second");
    EXPECT_FALSE(fs::exists(WholeFile::temporaryPathFor(path)));
    // Counts directory entries, so a leftover under some other name than temporaryPathFor() would
    // be noticed too.
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch.path()), fs::directory_iterator()), 1);
    EXPECT_TRUE(log.lines().empty());
}

TEST(WholeFile, AFailedWriteKeepsTheOldFile) {
    // Static, so the lambdas below can use it without a capture. Its 65536 bytes are far over the
    // 4096 allowed in the second case, so that write breaks off partway.
    static const std::string bigger(64 * 1024, 'n');
    struct Case {
        const char* name;
        std::function<bool(const std::string& path)> sabotagedWrite;
    };
    // The first case puts a non-empty directory where the temporary file goes: it cannot be opened
    // as a file, nor removed like one. In the second the size limit is an object local to the
    // lambda, so it spans just the one write.
    const Case cases[] = {
        {"temporary file cannot be created",
         [](const std::string& path) {
             fs::create_directories(WholeFile::temporaryPathFor(path) + "/occupied");
             return WholeFile::writeSafely(path, bigger);
         }},
        {"disk full while writing",
         [](const std::string& path) {
             FileSizeLimit limit(4096);
             return WholeFile::writeSafely(path, bigger);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDirectory scratch;
        const std::string path = scratch / "data.dat";
        ASSERT_TRUE(WholeFile::writeSafely(path, std::string_view("old save")));

        // Capturing starts after the good save, so the single error counted below belongs to the
        // sabotaged write.
        LogCapture log;
        EXPECT_FALSE(c.sabotagedWrite(path));
        EXPECT_EQ(readText(path), "old save");
        EXPECT_EQ(linesAt(log, LogLevel::Error), 1);
        EXPECT_TRUE(log.contains("Cannot save " + path));
        // Asks for a regular file rather than for existence, because in the first case the
        // blocking directory is still there.
        EXPECT_FALSE(fs::is_regular_file(WholeFile::temporaryPathFor(path))) << "no half-written file is left";
    }
}

TEST(WholeFile, AFailedRenameRemovesTheTemporaryFile) {
    ScratchDirectory scratch;
    const std::string path = scratch / "data.dat";
    fs::create_directories(path + "/inside"); // a non-empty directory cannot be replaced by a file
    LogCapture log;
    // Here the temporary file can be written in full and only the last step, replacing the target,
    // fails. That makes the clean-up necessary.
    EXPECT_FALSE(WholeFile::writeSafely(path, std::string_view("new")));
    EXPECT_TRUE(fs::is_directory(path + "/inside"));
    EXPECT_FALSE(fs::exists(WholeFile::temporaryPathFor(path)));
    EXPECT_TRUE(log.contains("Cannot save " + path + ": replacing failed"));
}

// The browser copies the data directory to lasting storage from this hook:
// it must run after each completed write, with the new content in place, and
// not after a failed one.
TEST(WriteThrough, TheHookSeesEveryCompletedWriteAndNoFailedOne) {
    ScratchDirectory scratch;
    DataDirectory::set(scratch.path());
    const std::string save = scratch / "data.dat";
    std::vector<std::string> seen;
    // The hook reads both files at the moment it is called, so each entry records what was on disk
    // then. Called too early, it would record the old content.
    eng::WriteThrough::setHook(
        [&] { seen.push_back(readText(save) + "|" + readText(eng::AnalyticsEventLog::path())); });
    LogCapture log;

    ASSERT_TRUE(WholeFile::writeSafely(save, std::string_view("first")));
    eng::AnalyticsEventLog events;
    events.append("{}");
    fs::create_directories(WholeFile::temporaryPathFor(save) + "/occupied");
    EXPECT_FALSE(WholeFile::writeSafely(save, std::string_view("lost")));
    fs::remove_all(WholeFile::temporaryPathFor(save));
    ASSERT_TRUE(WholeFile::writeSafely(save, std::string_view("second")));
    // The hook holds references to locals of this test, so it must be cleared before they go. The
    // write after it shows that saving works without a hook.
    eng::WriteThrough::setHook(nullptr);
    ASSERT_TRUE(WholeFile::writeSafely(save, std::string_view("unhooked")));

    // Three entries from five writes: the first save with no event yet, the appended event beside
    // it, and the second save. The blocked save and the unhooked one add nothing.
    EXPECT_EQ(seen, (std::vector<std::string>{"first|", "first|{}\n", "second|{}\n"}));
}

TEST(PreferenceStore, ValuesSurviveAReloadOnlyAfterSave) {
    ScratchDirectory scratch;
    const std::string path = scratch / "prefs.json";
    {
        PreferenceStore store(path);
        store.SetInt("highscore", 12);
        store.SetInt("cubes", -3);
        store.SetFloat("volume", 0.25f);
        store.SetString("name", "pilot");
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
        // Another store on the same path loads what the file holds, so it shows that the values
        // set so far are only in memory.
        EXPECT_FALSE(PreferenceStore(path).HasKey("highscore")) << "nothing reaches the file before Save()";
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore store(path);
    EXPECT_EQ(store.GetInt("highscore"), 12);
    EXPECT_EQ(store.GetInt("cubes"), -3);
    // 0.25 is exact in binary, so it can be compared without a tolerance after the trip through
    // text.
    EXPECT_EQ(store.GetFloat("volume"), 0.25f);
    EXPECT_EQ(store.GetString("name"), "pilot");
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_EQ(store.GetInt("missing", 7), 7);
    EXPECT_EQ(store.GetInt("name", 5), 5) << "a value of another type reads as the default";
    EXPECT_EQ(store.GetString("highscore", "d"), "d");

    // The file is plain JSON a person can read.
    const nlohmann::json json = nlohmann::json::parse(readText(path));
    EXPECT_EQ(json.at("highscore"), 12);
    EXPECT_EQ(json.at("name"), "pilot");

    // Deleting is a change like any other: it reaches the file with the next Save().
    store.DeleteAll();
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(PreferenceStore(path).HasKey("highscore"));
}

TEST(PreferenceStore, ADamagedFileIsReportedAndTheStoreStartsEmpty) {
    // Covers text that is no JSON, JSON cut short, valid JSON whose top level is not an object,
    // raw bytes and a file over the size limit. The raw bytes need the explicit length 4, since
    // the string would otherwise end at the leading zero byte.
    const std::string cases[] = {
        "not json at all",
        "{\"highscore\": 12",
        "[1, 2, 3]",
        "42",
        std::string("\x00\xff\x13\x37", 4),
        std::string(PreferenceStore::kMaxFileBytes + 1, ' '),
    };
    for (const std::string& content : cases) {
        // Shortened so that the oversized case does not flood the failure message.
        SCOPED_TRACE(content.substr(0, 20));
        ScratchDirectory scratch;
        const std::string path = scratch / "prefs.json";
        writeText(path, content);
        LogCapture log;
        PreferenceStore store(path);
        EXPECT_FALSE(store.HasKey("highscore"));
        EXPECT_EQ(store.GetInt("highscore"), 0);
        // One line in total and one warning together mean that the damage is reported once and
        // never as an error.
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(linesAt(log, LogLevel::Warning), 1);
        EXPECT_TRUE(log.contains("Preference file damaged in " + path));

        // The next save replaces the damaged file with a good one.
        store.SetInt("highscore", 3);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(PreferenceStore(path).GetInt("highscore"), 3);
    }
}

TEST(PreferenceStore, UnsupportedEntriesAreSkippedAndTheRestKept) {
    ScratchDirectory scratch;
    const std::string path = scratch / "prefs.json";
    // "huge" fits 64 bits but not a 32-bit int. "big" is 2^64 - 1, which turns into -1 when
    // converted to a signed 64-bit number, so a range check made after such a conversion would let
    // it through.
    writeText(path, R"({"cubes": 5, "list": [1], "flag": true, "huge": 99999999999, "big": 18446744073709551615,
                        "volume": 0.5})");
    LogCapture log;
    PreferenceStore store(path);
    EXPECT_EQ(store.GetInt("cubes"), 5);
    EXPECT_EQ(store.GetFloat("volume"), 0.5f);
    for (const char* key : {"list", "flag", "huge", "big"}) {
        EXPECT_FALSE(store.HasKey(key)) << key;
        EXPECT_TRUE(log.contains(std::string("entry \"") + key + "\" ignored")) << key;
    }
}

TEST(PreferenceStore, AFailedSaveKeepsTheOldFileAndTheChanges) {
    ScratchDirectory scratch;
    const std::string path = scratch / "prefs.json";
    PreferenceStore store(path);
    store.SetInt("cubes", 1);
    ASSERT_TRUE(store.Save());
    store.SetInt("cubes", 2);
    fs::create_directories(WholeFile::temporaryPathFor(path) + "/occupied");
    LogCapture log;
    EXPECT_FALSE(store.Save());
    // The file, read by a new store, still has 1 while the store in memory keeps 2: a failed save
    // loses neither side.
    EXPECT_EQ(PreferenceStore(path).GetInt("cubes"), 1);
    EXPECT_EQ(store.GetInt("cubes"), 2);

    fs::remove_all(WholeFile::temporaryPathFor(path));
    EXPECT_TRUE(store.Save()) << "the change is still pending and saved once writing works";
    EXPECT_EQ(PreferenceStore(path).GetInt("cubes"), 2);
}

TEST(PreferenceStore, SharedStoreFollowsTheDataDirectory) {
    ScratchDirectory first, second;
    DataDirectoryGuard guard;
    DataDirectory::set(first.path());
    PreferenceStore::shared().SetInt("highscore", 4);
    // Saved before the switch, so that the value can be found in the file on the way back.
    ASSERT_TRUE(PreferenceStore::shared().Save());
    EXPECT_EQ(PreferenceStore::shared().path(), first / "prefs.json");

    DataDirectory::set(second.path());
    EXPECT_FALSE(PreferenceStore::shared().HasKey("highscore"));
    // The trailing separator is dropped, so this names the first directory again, and shared()
    // must give the 4 saved there.
    DataDirectory::set(first.path() + "/");
    EXPECT_EQ(PreferenceStore::shared().GetInt("highscore"), 4);
}
