#include "core/data_dir.h"

#include <cstdio>
#include <filesystem>
#include <string_view>

#ifdef _WIN32
#include <process.h>
#define getpid _getpid
#else
#include <unistd.h>
#endif

#include "core/files.h"
#include "core/user_dirs.h"

namespace velquist {

namespace fs = std::filesystem;

namespace {

bool IsDirectory(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(NativePath(path), ec);
}

// Something other than a folder is there (a file, a link to one).
bool IsFile(const std::string& path) {
  std::error_code ec;
  const fs::file_status st = fs::status(NativePath(path), ec);
  return !ec && fs::exists(st) && !fs::is_directory(st);
}

bool HasCaseFolder(const std::string& dir) {
  return IsDirectory(JoinPath(dir, "OLL")) || IsDirectory(JoinPath(dir, "PLL"));
}

// The directory above `dir`; empty when there is none.
std::string ParentDir(const std::string& dir) {
  const std::string sep = NativeSeparator();
  std::string d = dir;
  while (d.size() > 1 && d.compare(d.size() - sep.size(), sep.size(), sep) == 0)
    d.resize(d.size() - sep.size());
  const size_t cut = d.rfind(sep);
  if (cut == std::string::npos) return std::string();
  return cut == 0 ? std::string() : d.substr(0, cut);
}

bool Absolute(std::string_view path) {
  return !path.empty() && NativePath(std::string(path)).is_absolute();
}

}  // namespace

std::string FindCaseDir(const std::string& program_dir) {
  if (HasCaseFolder(program_dir)) return program_dir;
  const std::string parent = ParentDir(program_dir);
  if (!parent.empty()) {
    // Installed cases lie in a folder of their own, apart from the user's
    // data (~/.local/share/velquist is both the share folder of a
    // --prefix ~/.local install and the user's data folder); older installs
    // put them straight into share/velquist.
    for (const char* relative : {"share/velquist/cases", "share/velquist"}) {
      const std::string shared = JoinPath(parent, relative);
      if (HasCaseFolder(shared)) return shared;
    }
  }
  return program_dir;
}

bool DirectoryWritable(const std::string& dir) {
  if (!IsDirectory(dir)) return false;
  const std::string probe =
      JoinPath(dir, ".velquist-probe-" + std::to_string(getpid()));
  std::error_code ec;
  // A C stream: the first file stream of C++ would set up its locale
  // machinery at every start for this one probe.
#ifdef _WIN32
  std::FILE* file = ::_wfopen(NativePath(probe).c_str(), L"ab");
#else
  std::FILE* file = std::fopen(probe.c_str(), "ab");
#endif
  if (!file) return false;
  std::fclose(file);
  fs::remove(NativePath(probe), ec);
  return true;
}

std::string ChooseDataDirUnder(const std::string& program_dir,
                               const std::string& case_dir,
                               const std::string& user_data_home) {
  if (case_dir == program_dir && DirectoryWritable(program_dir))
    return program_dir;
  if (user_data_home.empty()) return program_dir;
#ifdef _WIN32
  const std::string dir = JoinPath(user_data_home, "Velquist");
#else
  const std::string dir = JoinPath(user_data_home, "velquist");
#endif
  std::error_code ec;
  fs::create_directories(NativePath(dir), ec);
  if (!DirectoryWritable(dir)) return program_dir;
  return dir;
}

std::string ChooseDataDir(const std::string& program_dir,
                          const std::string& case_dir,
                          const char* xdg_data_home, const char* home) {
  // A relative XDG_DATA_HOME is invalid and ignored, and so is one that
  // names a file: then the default ~/.local/share holds the data, never the
  // folder beside an installed program.
  std::string base;
  if (xdg_data_home && Absolute(xdg_data_home) && !IsFile(xdg_data_home))
    base = xdg_data_home;
  else if (home && Absolute(home))
    base = JoinPath(home, ".local/share");
  return ChooseDataDirUnder(program_dir, case_dir, base);
}

std::string DefaultDataDir(const std::string& program_dir,
                           const std::string& case_dir) {
  return ChooseDataDirUnder(program_dir, case_dir, UserDataHome());
}

}  // namespace velquist
