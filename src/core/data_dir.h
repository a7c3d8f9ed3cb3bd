// Where the program finds its case pictures and hints, and where it keeps the
// user's settings and score files.
#pragma once

#include <string>

namespace velquist {

// The directory that holds OLL/ and PLL/: the program directory itself (the
// portable layout), else ../share/velquist/cases from it (an installed copy)
// or ../share/velquist (a copy installed by an older version). With
// neither, the program directory, so that a missing-files message names the
// place a user would look first.
std::string FindCaseDir(const std::string& program_dir);

// The user's data directory: the program directory when the program runs in
// its portable layout and can write there; otherwise <xdg_data_home>/velquist
// (or <home>/.local/share/velquist when xdg_data_home is unset, empty, not
// absolute or names a file), created here. Falls back to the
// program directory when that cannot be made either, so that every write
// failure is still reported where it happens. Null or empty environment values
// count as unset.
std::string ChooseDataDir(const std::string& program_dir,
                          const std::string& case_dir,
                          const char* xdg_data_home, const char* home);

// The same rule under any per-user folder: <user_data_home>/velquist
// (Velquist on Windows), the program directory when that is empty.
std::string ChooseDataDirUnder(const std::string& program_dir,
                               const std::string& case_dir,
                               const std::string& user_data_home);

// The rule with this session's folders: $XDG_DATA_HOME or ~/.local/share on
// Linux, %APPDATA% on Windows.
std::string DefaultDataDir(const std::string& program_dir,
                           const std::string& case_dir);

// Whether a file can be created in the directory (tried, not guessed from
// permission bits: root ignores them, a read-only mount does not).
bool DirectoryWritable(const std::string& dir);

}  // namespace velquist
