// Proves a case table before anything is made from it.
#pragma once

#include <string>
#include <vector>

#include "model.h"

namespace velquist::casegen {

// One readable line per fault; empty when every entry holds: each algorithm
// reads, keeps the first two layers (OLL) or also the last layer's
// orientation (PLL), no two entries show the same case, and together with
// the solved state the entries cover every orientation (permutation) class.
std::vector<std::string> VerifyCaseTable(const CaseTable& table);

}  // namespace velquist::casegen
