// A FIFO, a device or a directory where the game expects one of its files
// (the save, the preferences, the deployment settings, an input timeline):
// the reader says the file is unreadable and goes on at once, instead of
// waiting in open() for a writer that never comes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <string>

#include "app/InputTimeline.h"
#include "persistence/SaveSystem.h"
#include "persistence/ScratchDirectory.h"
#include "platform/core/Log.h"
#include "platform/services/DeploymentSettings.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/PreferenceStore.h"

namespace {

using testing_support::readText;
using testing_support::ScratchDirectory;
namespace fs = std::filesystem;

enum class Kind { Fifo, Device, Directory };

void makeSpecial(Kind kind, const std::string& path) {
    switch (kind) {
    case Kind::Fifo:
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        break;
    case Kind::Device:
        fs::create_symlink("/dev/zero", path);
        break;
    case Kind::Directory:
        fs::create_directory(path);
        break;
    }
}

// Runs `read`; should it hang in open() on a FIFO, a writer is opened to set
// it free so that the test fails instead of hanging.
bool finishesOnItsOwn(const std::string& path, const std::function<void()>& read) {
    auto done = std::async(std::launch::async, read);
    if (done.wait_for(std::chrono::seconds(20)) == std::future_status::ready) return true;
    const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
    done.wait();
    return false;
}

struct Reader {
    const char* name;
    const char* file; // under the scratch directory
    // Reads the file the way the game does and returns what it told the player or the log.
    std::function<std::string(const std::string& dir, const std::string& path)> read;
    const char* says;
};

std::string logText(const eng::LogCapture& log) {
    std::string all;
    for (const auto& line : log.lines())
        all += line.text + "\n";
    return all;
}

const Reader kReaders[] = {
    {"save file", "data.dat",
     [](const std::string& dir, const std::string&) {
         eng::DataDirectory::set(dir);
         eng::LogCapture log;
         EXPECT_FALSE(game::SaveSystem::LoadGameData().has_value());
         eng::DataDirectory::reset();
         return logText(log);
     },
     "Save file unreadable in "},
    {"preference file", "prefs.json",
     [](const std::string&, const std::string& path) {
         eng::LogCapture log;
         EXPECT_FALSE(eng::PreferenceStore(path).HasKey("highscore"));
         return logText(log);
     },
     "Preference file damaged in "},
    {"deployment settings", "settings.json",
     [](const std::string&, const std::string& path) {
         eng::LogCapture log;
         EXPECT_EQ(eng::DeploymentSettings::load(path).servicesEnvironment,
                   eng::DeploymentSettings::kDefaultEnvironment);
         return logText(log);
     },
     "unreadable"},
    {"input timeline", "timeline.json",
     [](const std::string& dir, const std::string& path) {
         const std::string err = dir + "/stderr.txt";
         const std::string command = std::string(SKYHOP_BINARY) + " --headless --frames 5 --data-dir " + dir +
                                     " --input " + path + " 2> " + err;
         const int status = std::system(command.c_str());
         EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << "status " << status;
         return readText(err);
     },
     "cannot read input file '"},
};

TEST(SpecialFiles, AreUnreadableAtOnceWithAClearMessage) {
    for (const Reader& reader : kReaders) {
        for (Kind kind : {Kind::Fifo, Kind::Device, Kind::Directory}) {
            SCOPED_TRACE(std::string(reader.name) + ", kind " + std::to_string(int(kind)));
            ScratchDirectory scratch;
            const std::string path = scratch / reader.file;
            makeSpecial(kind, path);
            std::string said;
            EXPECT_TRUE(finishesOnItsOwn(path, [&] { said = reader.read(scratch.path(), path); }))
                << "the reader waited in open()";
            EXPECT_NE(said.find(reader.says), std::string::npos) << said;
            EXPECT_NE(said.find(kind == Kind::Directory ? "a directory" : "not a regular file"), std::string::npos)
                << said;
        }
    }
}

} // namespace
