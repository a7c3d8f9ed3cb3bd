/*
 * Sizes the per-set tables and looks up formula hints by case number counted from 1.
 */
#include "program/program.h"

#include "core/files.h"

namespace velquist {

void Program::AllocateGlobals() {
  for (CaseSet set : {CaseSet::kOll, CaseSet::kPll}) {
    // Tile tables get one extra entry so that case n indexes them directly, while hints are
    // indexed from 0.
    const size_t n = CaseCount(set) + 1;
    tiles[set].pictures.assign(n, kNoControl);
    tiles[set].labels.assign(n, kNoControl);
    tiles[set].checks.assign(n, kNoControl);
    formula_hints[set].assign(CaseCount(set), Text());
  }
  score_book.assign(kCaseCount, Text());
  missing_files.clear();
}

const Text& Program::Hint(CaseSet set, int n) const {
  static const Text kEmpty;
  const TextList& hints = formula_hints[set];
  // An n out of range, or past a short hint list, gives a shared empty text.
  if (n < 1 || n > static_cast<int>(hints.size())) return kEmpty;
  return hints[n - 1];
}

}  // namespace velquist
