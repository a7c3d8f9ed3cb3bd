#include "core/program.h"

#include "core/files.h"

namespace velquist {

void Program::AllocateGlobals() {
  for (CaseSet set : {CaseSet::kOll, CaseSet::kPll}) {
    const size_t n = CaseCount(set) + 1;
    tiles[set].pictures.assign(n, kNoControl);
    tiles[set].labels.assign(n, kNoControl);
    tiles[set].checks.assign(n, kNoControl);
    formula_hints[static_cast<int>(set)].assign(CaseCount(set), Text());
  }
  score_book.assign(kCaseCount, Text());
  missing_files.clear();
}

const Text& Program::Hint(CaseSet set, int n) const {
  static const Text kEmpty;
  const TextList& hints = formula_hints[static_cast<int>(set)];
  if (n < 1 || n > static_cast<int>(hints.size())) return kEmpty;
  return hints[n - 1];
}

std::string JoinPath(const std::string& dir, const std::string& relative) {
  std::string out = dir;
  const std::string sep = NativeSeparator();
  out += sep;
  for (char ch : relative) {
    if (ch == '/')
      out += sep;
    else
      out += ch;
  }
  return out;
}

}  // namespace velquist
