// The recovery copy of the score book: after every change the whole book is
// kept in 自动保存.txt (an ordinary history file), so a close, a crash or a
// power cut never costs an accepted time; the next start brings it back.
#pragma once

#include <future>
#include <optional>
#include <string>

#include "core/text.h"
#include "program/program.h"
#include "results/score_book.h"
#include "storage/history_file.h"

namespace velquist {

std::string RecoveryPath(const Program& p);

// Writes the book to the recovery file. The first failure of a session is
// told in a message; until a later write or a save succeeds the times count
// as unsaved.
void SaveRecovery(Program& p);
// The recovery copy as the start found it at `path`: its records and their
// summaries when it was a regular file that reads as a history file.
struct RecoveryRead {
  std::string path;
  bool regular_file = false;
  std::optional<TextList> records;
  BookSummaries summaries;
};
// Read as the start reads it; on any thread.
RecoveryRead ReadRecoveryFile(const std::string& path);

struct DataDirReading {
  std::future<RecoveryRead> recovery;
};
// At the start, as soon as the data folder is this program's and before the
// window is built: on a thread of its own, the leftovers of interrupted
// writes are removed and the recovery copy is read, while the window is
// built meanwhile. LoadRecovery takes what was read; WaitForDataDir waits.
void ReadDataDirAhead(Program& p);
void WaitForDataDir(Program& p);
// At start-up: takes the recovery file's book when the file is valid. An
// invalid one is renamed aside (never deleted) and the book stays empty;
// when it cannot be renamed, no recovery copy is written this session.
void LoadRecovery(Program& p);
// At the close: true when the window may go. With unsaved times it asks
// first; Yes opens the save window and the window goes only when the save
// succeeded there.
bool MayCloseMainWindow(Program& p);

// The name an invalid recovery file is renamed to, from a local time stamp
// "YYYYMMDD-HHMMSS".
std::string AsideName(const std::string& stamp);

}  // namespace velquist
