/*
 * Exercises file reading, atomic replacement and the choice of data folder against the real file
 * system, inside a temporary folder. Reads are limited to regular files up to a fixed size, and a
 * refusal gives nullopt plus a logged error. Separate checks cover the reason text for a refusal
 * and the data folder, which follows the environment variables and a folder name passed in.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/TextFormat.h"
#include "support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
  protected:
    // Keeps the errors these tests provoke off the console until TearDown.
    void SetUp() override { Log::setConsoleEnabled(false); }
    void TearDown() override { Log::setConsoleEnabled(true); }
    static std::vector<std::string> names(const fs::path& folder) {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
        return out;
    }
    // Has to come before dir, which takes its path from it.
    test_support::TempDir tmp{"dh-files"};
    fs::path dir = tmp.path();
};

TEST_F(FilesTest, WriteAtomicReplacesTheFileAndLeavesNoTemporary) {
    const fs::path file = dir / "a" / "b" / "prefs.json";
    EXPECT_FALSE(Files::exists(file));
    EXPECT_EQ(Files::readAll(file), std::nullopt);
    ASSERT_TRUE(Files::createDirectories(file.parent_path()));
    EXPECT_TRUE(Files::createDirectories(file.parent_path())) << "an existing folder is fine";
    EXPECT_FALSE(Files::exists(file.parent_path())) << "a folder is not a file";

    // The following writes are shorter, so a leftover tail of this text would be noticed.
    ASSERT_TRUE(Files::writeAtomic(file, "first, and longer than the second"));
    // Four bytes, with the length stated so that the zero byte does not end the string early.
    const std::string binary("b\0\xff\n", 4);
    ASSERT_TRUE(Files::writeAtomic(file, binary));
    EXPECT_TRUE(Files::exists(file));
    EXPECT_EQ(Files::readAll(file), binary);
    ASSERT_TRUE(Files::writeAtomic(file, ""));
    EXPECT_EQ(Files::readAll(file), "");
    EXPECT_EQ(names(file.parent_path()), std::vector<std::string>{"prefs.json"});
}

TEST_F(FilesTest, WriteAtomicThatCannotReplaceKeepsTheOldAndSaysSo) {
    ASSERT_TRUE(Files::createDirectories(dir / "target"));
    ASSERT_TRUE(Files::writeAtomic(dir / "target" / "inside", "kept"));
    LogCapture capture;
    EXPECT_FALSE(Files::writeAtomic(dir / "target", "new bytes"));  // a folder stands at the path
    EXPECT_FALSE(Files::writeAtomic(dir / "missing" / "file", "x"));
    EXPECT_EQ(capture.count(LogLevel::Error), 2);
    EXPECT_EQ(Files::readAll(dir / "target" / "inside"), "kept");
    // Shows that neither failed write left a temporary file or created the "missing" folder.
    EXPECT_EQ(names(dir), std::vector<std::string>{"target"});
}

TEST_F(FilesTest, OnlyRegularFilesOfBoundedSizeAreRead) {
    fs::create_directories(dir);
    const fs::path fifo = dir / "pipe";
    // Nobody opens the other end, so an ordinary blocking open for reading would hang here; the
    // kind of file has to be checked before it is opened.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The braces close the stream, so its two bytes are written before resize_file sets the final
    // size.
    const fs::path huge = dir / "huge.json";
    { std::ofstream(huge) << "{}"; }
    // One byte above the limit, the smallest size that must be refused.
    fs::resize_file(huge, Files::kMaxReadBytes + 1);  // sparse: no disk is used
    const fs::path small = dir / "small.json";
    { std::ofstream(small) << "{}"; }

    LogCapture log;
    EXPECT_EQ(Files::readAll(fifo), std::nullopt) << "a FIFO would block the start";
    EXPECT_EQ(Files::readAll("/dev/zero"), std::nullopt) << "a device would fill the memory";
    EXPECT_EQ(Files::readAll(huge), std::nullopt);
    EXPECT_EQ(Files::readAll(small), "{}");
    // One error each for the pipe, the device and the oversized file; the small file adds none.
    EXPECT_EQ(log.count(LogLevel::Error), 3);
    EXPECT_TRUE(
        log.contains(LogLevel::Error, "Files: " + fifo.string() + " is not a regular file; not read"));

    // An empty reason means that the file can be read.
    EXPECT_EQ(Files::unreadableReason(small), "");
    EXPECT_EQ(Files::unreadableReason(dir / "missing"), "does not exist");
    EXPECT_EQ(Files::unreadableReason(dir), "is a folder");
    EXPECT_EQ(Files::unreadableReason("/dev/null"), "is not a regular file");
    // The limit is 64 * 1024 * 1024 = 67108864 bytes, and the file has one more.
    EXPECT_EQ(Files::unreadableReason(huge),
              "is 67108865 bytes, more than the 67108864 a file read may have");
}

TEST_F(FilesTest, DefaultDataDirFollowsTheEnvironment) {
    // Returns a copy, because setenv may invalidate what getenv pointed to, and tells an unset
    // variable from an empty one.
    const auto saved = [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    const std::optional<std::string> xdg = saved("XDG_DATA_HOME"), home = saved("HOME");
    ::setenv("XDG_DATA_HOME", "/data/xdg", 1);
    ::setenv("HOME", "/home/player", 1);
    EXPECT_EQ(Files::defaultDataDir("somegame"), fs::path("/data/xdg/somegame"));
    ::setenv("XDG_DATA_HOME", "", 1);
    // The empty XDG_DATA_HOME is passed over in favour of HOME.
    EXPECT_EQ(Files::defaultDataDir("somegame"), fs::path("/home/player/.local/share/somegame"));
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("HOME");
    // The last resort is a relative folder, the given name with "-data" added.
    EXPECT_EQ(Files::defaultDataDir("somegame"), fs::path("somegame-data"));
    // Restores what was set before; a variable that was absent is already unset at this point.
    if (xdg) ::setenv("XDG_DATA_HOME", xdg->c_str(), 1);
    if (home) ::setenv("HOME", home->c_str(), 1);
}

}  // namespace
}  // namespace engine
