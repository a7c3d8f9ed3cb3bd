#include "core/data_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/files.h"
#include "temp_dir.h"

namespace velquist {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using testing::WriteFile;

// The Linux layouts: an install below a prefix, the XDG data directory.
#ifndef _WIN32

// An installed copy: <prefix>/bin/velquist and <prefix>/share/velquist/OLL.
TEST(CaseDirTest, BesideTheProgramElseTheSharedDirectory) {
  TempDir prefix;
  const std::string bin = prefix.str() + "/bin";
  fs::create_directories(bin);
  // Neither place: the program directory, for the missing-files message.
  EXPECT_EQ(FindCaseDir(bin), bin);
  WriteFile(prefix.path() / "share/velquist/OLL/OLL.txt", "x");
  EXPECT_EQ(FindCaseDir(bin), prefix.str() + "/share/velquist");
  EXPECT_EQ(FindCaseDir(bin + "/"), prefix.str() + "/share/velquist");
  // Installed cases have a folder of their own; a user's hint copy in
  // share/velquist/OLL (the data folder of a ~/.local install) is no reason
  // to look there for the pictures.
  WriteFile(prefix.path() / "share/velquist/cases/OLL/01.bmp", "x");
  EXPECT_EQ(FindCaseDir(bin), prefix.str() + "/share/velquist/cases");
  // A portable copy beside the program wins.
  WriteFile(prefix.path() / "bin/PLL/PLL.txt", "x");
  EXPECT_EQ(FindCaseDir(bin), bin);
  EXPECT_EQ(FindCaseDir("/"), "/");
}

TEST(DataDirTest, ProgramDirectoryOnlyWhenPortableAndWritable) {
  TempDir root;
  const std::string program = root.str() + "/app";
  const std::string shared = root.str() + "/share/velquist";
  const std::string home = root.str() + "/home";
  const std::string xdg = root.str() + "/xdg";
  const std::string gone = root.str() + "/nowhere";
  const std::string file = root.str() + "/a-file";
  fs::create_directories(program);
  fs::create_directories(home);
  WriteFile(file, "x");
  struct Row {
    std::string program_dir;
    std::string case_dir;
    const char* xdg_data_home;
    const char* home;
    std::string expected;
  } const rows[] = {
      // Portable and writable: everything stays together.
      {program, program, xdg.c_str(), home.c_str(), program},
      // Installed: the XDG data directory, or its default below HOME.
      {program, shared, xdg.c_str(), home.c_str(), xdg + "/velquist"},
      {program, shared, nullptr, home.c_str(), home + "/.local/share/velquist"},
      {program, shared, "", home.c_str(), home + "/.local/share/velquist"},
      // A relative XDG_DATA_HOME is to be ignored, and so is a file.
      {program, shared, "rel/data", home.c_str(),
       home + "/.local/share/velquist"},
      {program, shared, file.c_str(), home.c_str(),
       home + "/.local/share/velquist"},
      // A portable copy in a directory it cannot write to.
      {gone, gone, xdg.c_str(), home.c_str(), xdg + "/velquist"},
      // No place of the user's own at all: writes fail where they happen.
      {program, shared, nullptr, nullptr, program},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.expected);
    EXPECT_EQ(ChooseDataDir(r.program_dir, r.case_dir, r.xdg_data_home, r.home),
              r.expected);
  }
  // Made on first use, and nothing left behind by the writability probe.
  EXPECT_TRUE(fs::is_directory(xdg + "/velquist"));
  EXPECT_TRUE(fs::is_empty(xdg + "/velquist"));
  EXPECT_TRUE(fs::is_empty(program));
}

TEST(DataDirTest, UncreatableDataDirectoryFallsBackToTheProgram) {
  TempDir root;
  // A file where the data directory's parent should be.
  WriteFile(root.path() / "xdg", "not a directory");
  const std::string xdg = root.str() + "/xdg";
  EXPECT_EQ(ChooseDataDir(root.str() + "/bin", root.str() + "/share",
                          xdg.c_str(), nullptr),
            root.str() + "/bin");
}

#endif  // _WIN32

// Any per-user folder (the roaming application data folder on Windows).
TEST(DataDirTest, UnderAUserFolderWhenTheProgramDirectoryWillNotDo) {
  TempDir root;
  const std::string program = JoinPath(root.str(), "Velquist");
  const std::string appdata = JoinPath(root.str(), "AppData");
  fs::create_directories(NativePath(program));
  fs::create_directories(NativePath(appdata));
#ifdef _WIN32
  const std::string own = JoinPath(appdata, "Velquist");
#else
  const std::string own = JoinPath(appdata, "velquist");
#endif
  // The portable zip unpacked where the user can write.
  EXPECT_EQ(ChooseDataDirUnder(program, program, appdata), program);
  // Case files elsewhere (an install), or a folder that cannot be written.
  EXPECT_EQ(ChooseDataDirUnder(program, appdata, appdata), own);
  EXPECT_TRUE(fs::is_directory(NativePath(own)));
  const std::string gone = JoinPath(root.str(), "gone");
  EXPECT_EQ(ChooseDataDirUnder(gone, gone, appdata), own);
  // No user folder known, or none that can be made: the program directory.
  EXPECT_EQ(ChooseDataDirUnder(gone, gone, ""), gone);
  WriteFile(NativePath(JoinPath(root.str(), "file")), "x");
  EXPECT_EQ(ChooseDataDirUnder(gone, gone, JoinPath(root.str(), "file")), gone);
}

}  // namespace
}  // namespace velquist
