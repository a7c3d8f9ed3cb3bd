// Files on Windows: native paths are UTF-8 inside the program and UTF-16 at
// every system call, attributes stand in for POSIX modes.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#undef ReplaceFile

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/files.h"
#include "core/replace_file.h"
#include "core/user_dirs.h"
#include "core/wide.h"
#include "temp_dir.h"

namespace velquist {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// A folder and a file named in Chinese, as a user of the zip would have them.
TEST(WindowsFilesTest, ChineseNamesReachTheFileSystemAsUtf16) {
  TempDir root;
  // Program paths are UTF-8 strings: NativeString turns the temporary folder into one, and
  // JoinPath adds a Chinese folder name.
  const std::string dir = JoinPath(NativeString(root.path()), "魔方计时");
  // NativePath turns the UTF-8 string back into a std::filesystem path; create_directories gives
  // true only when it made the folder.
  ASSERT_TRUE(fs::create_directories(NativePath(dir)));
  const std::string path = JoinPath(dir, "成绩.txt");
  // ReplaceFile writes the given bytes as the file's whole content; the CRLF is compared byte for
  // byte below.
  ASSERT_TRUE(ReplaceFile(path, "1234,\r\n"));
  // The name Windows sees is the one the user typed, not its UTF-8 bytes.
  const fs::path wide =
      root.path() / L"\u9b54\u65b9\u8ba1\u65f6" / L"\u6210\u7ee9.txt";
  // The wide path is built from code points, so it is found only if the UTF-8 name became that
  // same UTF-16 name.
  EXPECT_TRUE(fs::is_regular_file(wide));
  EXPECT_TRUE(FileExists(path));
  Bytes data;
  ASSERT_TRUE(ReadWholeFile(path, data, 100));
  EXPECT_EQ(data, "1234,\r\n");
  ASSERT_TRUE(ReplaceFile(path, "5678,\r\n"));
  ASSERT_TRUE(ReadWholeFile(path, data, 100));
  EXPECT_EQ(data, "5678,\r\n");
  // The folder holds a single entry, so replacing left nothing beside the data file.
  EXPECT_EQ(std::distance(fs::directory_iterator(NativePath(dir)),
                          fs::directory_iterator()),
            1);
}

TEST(WindowsFilesTest, ReadOnlyIsKeptAndHiddenCarriesOver) {
  TempDir root;
  const std::string dir = NativeString(root.path());
  const std::string locked = JoinPath(dir, "OP.ini");
  ASSERT_TRUE(ReplaceFile(locked, "old"));
  const std::wstring wide = Utf8ToWide(locked);
  // SetFileAttributesW sets the whole attribute set, so the file is now read-only and nothing
  // else.
  ASSERT_TRUE(::SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_READONLY));
  // A read-only target makes ReplaceFile fail; the read below shows the old content is untouched.
  EXPECT_FALSE(ReplaceFile(locked, "new"));
  Bytes data;
  ASSERT_TRUE(ReadWholeFile(locked, data, 100));
  EXPECT_EQ(data, "old");
  EXPECT_TRUE(::GetFileAttributesW(wide.c_str()) & FILE_ATTRIBUTE_READONLY);
  ::SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_NORMAL);

  const std::string hidden = JoinPath(dir, "hidden.txt");
  ASSERT_TRUE(ReplaceFile(hidden, "a"));
  ASSERT_TRUE(
      ::SetFileAttributesW(Utf8ToWide(hidden).c_str(), FILE_ATTRIBUTE_HIDDEN));
  ASSERT_TRUE(ReplaceFile(hidden, "b"));
  // After the replace, the new file still carries the hidden attribute of the one it replaced.
  EXPECT_TRUE(::GetFileAttributesW(Utf8ToWide(hidden).c_str()) &
              FILE_ATTRIBUTE_HIDDEN);
}

TEST(WindowsFilesTest, ReadsBesideOtherHandlesAndNeverAFolder) {
  TempDir root;
  const std::string path = JoinPath(NativeString(root.path()), "自动保存.txt");
  ASSERT_TRUE(ReplaceFile(path, "x"));
  // Another program (or a lock beside the data) holding the file open for
  // writing does not stop a read.
  const HANDLE other =
      ::CreateFileW(Utf8ToWide(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  // The handle shares reading, writing and deleting, and stays open through the read below.
  ASSERT_NE(other, INVALID_HANDLE_VALUE);
  Bytes data;
  EXPECT_TRUE(ReadWholeFile(path, data, 10));
  EXPECT_EQ(data, "x");
  ::CloseHandle(other);
  // Reading a folder fails; data still held x before, so its emptiness shows a failed read clears
  // it.
  EXPECT_FALSE(ReadWholeFile(NativeString(root.path()), data, 10));
  EXPECT_TRUE(data.empty());
}

TEST(WindowsFilesTest, LeftoverTemporaryFilesGoInAChineseFolder) {
  TempDir root;
  const std::string dir = JoinPath(NativeString(root.path()), "数据");
  fs::create_directories(NativePath(dir));
  // A file with the .velquist- prefix and .tmp suffix, as a leftover would be, next to a real data
  // file.
  ASSERT_TRUE(ReplaceFile(JoinPath(dir, ".velquist-1-2-3-成绩.txt.tmp"), "x"));
  ASSERT_TRUE(ReplaceFile(JoinPath(dir, "成绩.txt"), "y"));
  // Only the leftover goes; the data file stays.
  RemoveLeftoverTemporaryFiles(dir);
  EXPECT_TRUE(FileExists(JoinPath(dir, "成绩.txt")));
  EXPECT_FALSE(FileExists(JoinPath(dir, ".velquist-1-2-3-成绩.txt.tmp")));
}

TEST(WindowsFilesTest, TheShellNamesTheUsersFolders) {
  const std::string documents = DocumentsDir();
  const std::string appdata = UserDataHome();
  // Both folders come back as non-empty UTF-8 strings of existing folders.
  ASSERT_FALSE(documents.empty());
  ASSERT_FALSE(appdata.empty());
  EXPECT_TRUE(fs::is_directory(NativePath(documents)));
  EXPECT_TRUE(fs::is_directory(NativePath(appdata)));
  EXPECT_TRUE(NativePath(appdata).is_absolute());
}

TEST(WindowsFilesTest, TheProgramDirectoryIsTheExesFolder) {
  wchar_t exe[MAX_PATH];
  ASSERT_GT(::GetModuleFileNameW(nullptr, exe, MAX_PATH), 0u);
  // Compared as paths, ExecutableDir must be the folder holding the running test executable.
  EXPECT_EQ(NativePath(ExecutableDir()), fs::path(exe).parent_path());
  // The folder is given without a trailing backslash.
  EXPECT_EQ(ExecutableDir().back() == '\\', false);
}

}  // namespace
}  // namespace velquist
