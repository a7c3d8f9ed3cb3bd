// velquist-casegen <program directory>: proves the case table, then writes
// the case pictures and formula hints the program needs beside it.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "model.h"
#include "output.h"
#include "verify.h"

namespace {

void Report(const char* what, const std::vector<std::string>& errors) {
  std::fprintf(stderr, "velquist-casegen: %s:\n", what);
  for (const std::string& e : errors) std::fprintf(stderr, "  %s\n", e.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  using namespace velquist::casegen;
  // Exactly one non-empty argument is required; otherwise usage goes to standard error with status
  // 2, kept apart from status 1 for a rejected table or a failed write.
  if (argc != 2 || std::string_view(argv[1]).empty()) {
    std::fprintf(stderr,
                 "usage: velquist-casegen <program directory>\n"
                 "       velquist-casegen --check\n"
                 "Verifies the case table, then writes OLL/01.bmp..57.bmp, "
                 "OLL/OLL.txt, PLL/01.gif..21.gif and PLL/PLL.txt under the "
                 "directory.\n");
    return 2;
  }
  const CaseTable& table = BuiltInCaseTable();
  // The table is verified before the argument is looked at, so a bad table fails with status 1
  // under --check and with a directory alike.
  std::vector<std::string> errors = VerifyCaseTable(table);
  if (!errors.empty()) {
    Report("case table rejected, no files written", errors);
    return 1;
  }
  // --check ends after verification; any other argument is taken as the program directory.
  if (std::string_view(argv[1]) == "--check") return 0;
  std::vector<std::string> kept;
  errors = WriteCaseFiles(table, argv[1], &kept);
  if (!errors.empty()) {
    Report("writing the case files failed", errors);
    return 1;
  }
  // Kept files are not errors: the run still succeeds and names each one.
  for (const std::string& name : kept)
    std::printf(
        "velquist-casegen: kept %s/%s: it was changed after it was "
        "generated (delete it to get the generated one back)\n",
        argv[1], name.c_str());
  std::printf(
      "velquist-casegen: %d OLL and %d PLL cases verified, written "
      "to %s\n",
      kOllCount, kPllCount, argv[1]);
  return 0;
}
