// The program-wide state: the tables, the score book, the running attempt's
// values and the toolkit through which everything reaches the windows. A
// test makes a fresh Program on the in-memory toolkit.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/case_ref.h"
#include "core/text.h"
#include "program/attempt.h"
#include "program/drill.h"
#include "toolkit/toolkit.h"

namespace velquist {

// The main window's controls that the handlers use, resolved once by name.
struct MainControls {
  ControlId case_picture = kNoControl;
  ControlId time_label = kNoControl;
  ControlId start = kNoControl;
  ControlId accept = kNoControl;
  ControlId abandon = kNoControl;
  ControlId report = kNoControl;
  ControlId reset = kNoControl;
  ControlId exit = kNoControl;
  ControlId countdown_edit = kNoControl;
  ControlId reveal_edit = kNoControl;
  ControlId real_frequency = kNoControl;
  ControlId result_label = kNoControl;
  ControlId hint_edit = kNoControl;
  ControlId radio_oll = kNoControl;
  ControlId radio_pll = kNoControl;
  ControlId countdown_timer = kNoControl;
  ControlId stopwatch_timer = kNoControl;
  ControlId pages = kNoControl;
  ControlId oll_area = kNoControl;
  ControlId oll_scroll = kNoControl;
};

// Entry n (from 1; entry 0 unused) of each table is the control of case n.
struct SetTiles {
  std::vector<ControlId> pictures;
  std::vector<ControlId> labels;
  std::vector<ControlId> checks;
};

using TileTables = PerSet<SetTiles>;

// The 78 records of accepted times, OLL 1-57 then PLL 1-21, as the history
// file lists them. Record(set, n) counts cases from 1, as the tiles do.
class ScoreBook : public std::vector<Text> {
 public:
  Text& Record(CaseSet set, int n) { return (*this)[RecordIndex(set, n) - 1]; }
  const Text& Record(CaseSet set, int n) const {
    return (*this)[RecordIndex(set, n) - 1];
  }
};

// The start's reading of the data folder (storage/recovery_file.h).
struct DataDirReading;

// The state of the random case draw.
struct DrawState {
  uint32_t seed_counter = 0;
  uint32_t random_state = 0;
};

// The about window's title colour, which goes on across openings.
struct AboutState {
  int title_colour_step = 0;
};

struct Program {
  explicit Program(Toolkit& toolkit, std::string directory)
      : tk(toolkit), dir(std::move(directory)), data_dir(dir), case_dir(dir) {
    AllocateGlobals();
  }

  // Creates the tables with their empty entries.
  void AllocateGlobals();

  Toolkit& tk;
  // The program's directory, a native path without a trailing separator:
  // the case pictures and hints.
  std::string dir;
  // Where the settings and score files live: the program directory, or the
  // user's data directory when the program cannot keep them beside itself.
  std::string data_dir;
  // Where OLL/ and PLL/ were found: the program directory or an installed
  // share directory. Hint files in data_dir take precedence over these.
  std::string case_dir;
  // Whether the recovery copy of the score book failed to be written this
  // session (told once, and asked about at the close), and whether times are
  // held that no file has.
  bool recovery_failed = false;
  bool unsaved_times = false;
  // Set when an unreadable recovery copy could not be put aside: it is
  // never overwritten, so no recovery copy is written this session.
  bool recovery_off = false;
  // Accepted times that no saved or loaded file holds (a load asks before
  // it replaces them), and whether the settings file told their number.
  int64_t unfiled_times = 0;
  bool unfiled_known = false;
  // A program folder that holds the user's files but cannot be written:
  // they are still read from there, and new ones go to data_dir. Empty
  // otherwise.
  std::string read_only_dir;

  // What the settings file was last written with, and which keys that are
  // written only once used it holds.
  struct SettingsMirror {
    bool follow = false;
    Text written;
    std::vector<Text> keys_in_file;
    bool InFile(const Text& key) const {
      for (const Text& k : keys_in_file)
        if (k == key) return true;
      return false;
    }
    void Note(const Text& key) {
      if (!InFile(key)) keys_in_file.push_back(key);
    }
  } settings;

  WindowId main_window = kNoWindow;
  MainControls main;
  TileTables tiles;
  // Per set, line n - 1 is the hint of case n; may be shorter than the set.
  PerSet<TextList> formula_hints;
  Text missing_files;
  // Hint files passed over for their size, each after CR LF.
  Text skipped_files;
  ScoreBook score_book;
  // The data folder while the start reads it on a thread of its own; the
  // book is filled from what it read.
  std::shared_ptr<DataDirReading> data_dir_reading;
  Attempt attempt;
  DrawState draw;
  AboutState about;

  // The trend window while it is open, and how it hears of a record that
  // changed: called whenever a case's tile has been refreshed.
  WindowId trend_window = kNoWindow;
  std::function<void(CaseSet, int)> record_refreshed;
  // Called after a time was accepted for a case (its tile is refreshed).
  std::function<void(const CaseRef&)> time_accepted;

  // Runs after every change of the score book (accept, reset, load); the
  // running program keeps its recovery copy there.
  std::function<void(Program&)> score_book_changed;

  // Undo, the other draws and recall practice.
  Drill drill;

  const Text& Hint(CaseSet set, int n) const;
};

inline void ScoreBookChanged(Program& p) {
  if (p.score_book_changed) p.score_book_changed(p);
}

}  // namespace velquist
