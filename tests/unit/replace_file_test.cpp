#include "core/replace_file.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <chrono>
#include <filesystem>

#include "core/files.h"
#include "file_size_limit.h"
#include "temp_dir.h"

namespace velquist {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

size_t EntriesIn(const fs::path& dir) {
  return static_cast<size_t>(
      std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

// Modes and symbolic links are POSIX matters.
#ifndef _WIN32
TEST(ReplaceFileTest, ReplacesTheEntryAndKeepsTheModeOfAFile) {
  TempDir dir;
  const fs::path file = dir.path() / "a.txt";
  WriteFile(file, "old");
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write |
                            fs::perms::group_read);
  EXPECT_TRUE(ReplaceFile(file.string(), "new"));
  EXPECT_EQ(ReadFile(file), "new");
  EXPECT_EQ(
      fs::status(file).permissions() & fs::perms::all,
      fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

TEST(ReplaceFileTest, LinksAreReplacedNeverWrittenThrough) {
  TempDir dir, outside;
  WriteFile(outside.path() / "target", "theirs");
  struct Case {
    const char* what;
    fs::path link_to;
  };
  const Case cases[] = {
      {"link to a file", outside.path() / "target"},
      {"dangling link", outside.path() / "nothing"},
      {"link to a folder", outside.path()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path entry = dir.path() / "x.txt";
    fs::remove(entry);
    fs::create_symlink(c.link_to, entry);
    EXPECT_TRUE(ReplaceFile(entry.string(), "mine"));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(entry)));
    EXPECT_EQ(ReadFile(entry), "mine");
  }
  EXPECT_EQ(ReadFile(outside.path() / "target"), "theirs");
  EXPECT_FALSE(fs::exists(outside.path() / "nothing"));
  EXPECT_EQ(EntriesIn(outside.path()), 1u);
}

#endif  // _WIN32

TEST(ReplaceFileTest, ReadOnlyFilesAndFoldersAreNotReplaced) {
  TempDir dir;
  const fs::path file = dir.path() / "ro.txt";
  WriteFile(file, "old");
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read |
                            fs::perms::others_read);
  // Also when the process could (root): the owner made it read-only.
  EXPECT_FALSE(ReplaceFile(file.string(), "new"));
  EXPECT_EQ(ReadFile(file), "old");
  EXPECT_EQ(
      fs::status(file).permissions() & fs::perms::all,
      fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::create_directories(dir.path() / "folder.txt");
  EXPECT_FALSE(ReplaceFile((dir.path() / "folder.txt").string(), "x"));
  EXPECT_EQ(EntriesIn(dir.path()), 2u);
}

TEST(ReplaceFileTest, AFullDiskLeavesTheOldFileAndNoTemporaryFile) {
  VELQUIST_NEEDS_FILE_SIZE_LIMIT();
  TempDir dir;
  const fs::path file = dir.path() / "a.txt";
  WriteFile(file, "old content");
  {
    testing::FileSizeLimit full_disk(4);
    EXPECT_FALSE(ReplaceFile(file.string(), "new content, longer"));
  }
  EXPECT_EQ(ReadFile(file), "old content");
  EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

#ifndef _WIN32  // fork
TEST(ReplaceFileTest, AKillAtAnyMomentLeavesOneWholeVersion) {
  // A child rewrites a 2 MB file in a loop, alternating two contents, and is
  // killed with SIGKILL at a random moment: the file is always one of the
  // two whole, and the start-up clean-up removes the temporary file it left.
  TempDir dir;
  const fs::path file = dir.path() / "book.txt";
  const std::string a(2 << 20, 'a'), b(2 << 20, 'b');
  ASSERT_TRUE(ReplaceFile(file.string(), a));
  for (int round = 0; round < 12; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 0;; ++i) ReplaceFile(file.string(), i % 2 ? a : b);
    }
    ::usleep(2000 + 3000 * round);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    const std::string now = ReadFile(file);
    EXPECT_TRUE(now == a || now == b) << "round " << round;
    RemoveLeftoverTemporaryFiles(dir.str());
    EXPECT_EQ(EntriesIn(dir.path()), 1u) << "round " << round;
  }
}

#endif  // _WIN32

#ifndef _WIN32  // the test names the files in UTF-8 bytes
// 80 Chinese characters and ".txt" are 244 bytes of UTF-8: the name fits
// the file system's 255, so its temporary file must fit too.
TEST(ReplaceFileTest, AnyNameThatFitsCanBeWritten) {
  TempDir dir;
  std::string name;
  for (int i = 0; i < 80; ++i) name += "练";
  for (const std::string& n : {name + ".txt", name + std::string(15, 'x')}) {
    SCOPED_TRACE(n.size());
    ASSERT_LE(n.size(), 255u);
    EXPECT_TRUE(ReplaceFile((dir.path() / n).string(), "abc"));
    EXPECT_EQ(ReadFile(dir.path() / n), "abc");
  }
  EXPECT_EQ(EntriesIn(dir.path()), 2u);
}
#endif

TEST(ReplaceFileTest, OnlyOurTemporaryNamesAreRemoved) {
  TempDir dir;
  for (const char* name : {".velquist-1-2-3-a.txt.tmp", ".velquist-x.tmp"})
    WriteFile(dir.path() / name, "x");
  for (const char* name : {"velquist-1.tmp", ".velquist-1.tmp.txt", "a.tmp"})
    WriteFile(dir.path() / name, "x");
  fs::create_directories(dir.path() / ".velquist-folder.tmp");
  RemoveLeftoverTemporaryFiles(dir.str());
  EXPECT_EQ(EntriesIn(dir.path()), 4u);
  EXPECT_TRUE(fs::exists(dir.path() / ".velquist-folder.tmp"));
}

TEST(FilesTest, SizeIsCheckedBeforeAnyByteIsRead) {
  TempDir dir;
  const fs::path file = dir.path() / "big";
  WriteFile(file, "");
#ifdef _WIN32
  // Wine cannot make a 100 GB file; just above the cap says the same.
  fs::resize_file(file, kScoreFileMax + 1);
#else
  fs::resize_file(file, 100ull << 30);  // sparse: no disk space needed
#endif
  Bytes data = "left over";
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(ReadWholeFile(file.string(), data, kScoreFileMax));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  EXPECT_TRUE(data.empty());

  WriteFile(file, "12345");
  EXPECT_TRUE(ReadWholeFile(file.string(), data, 5));
  EXPECT_EQ(data, "12345");
  EXPECT_FALSE(ReadWholeFile(file.string(), data, 4));
  // A fifo would block a read for ever; a folder cannot be read.
#ifndef _WIN32
  ASSERT_EQ(::mkfifo((dir.path() / "fifo").c_str(), 0600), 0);
  EXPECT_FALSE(ReadWholeFile((dir.path() / "fifo").string(), data, 100));
#endif
  EXPECT_FALSE(ReadWholeFile(dir.str(), data, 100));
}

}  // namespace
}  // namespace velquist
