// The names cubers know the cases by: the letter names of the PLL cases and
// the shape family of each OLL case (with the usual names of the cases whose
// edges are already oriented).
#pragma once

#include "core/case_ref.h"
#include "core/text.h"

namespace velquist {

// GBK; empty for a number outside the set.
Text CaseName(CaseSet set, int n);

// The one name a case goes by wherever the program names it (tooltips, the
// trend window, the CSV export, the undo note): "OLL 07 小闪电型", the
// number and its shape, since shapes repeat; "PLL Ua", the letter name
// cubers use, which is unique.
Text CaseTitle(CaseSet set, int n);

}  // namespace velquist
