// Writes the table of shortest setups the program carries: the positions
// fall into classes under the turns about U, the mirror and the inverse,
// and only one position of each class is stored, with a few of its
// shortest setups. The layout is the one `SetupTable` reads.
#pragma once

#include <vector>

#include "shortest_search.h"

namespace velquist::setupgen {

bool WriteTable(const std::vector<Found>& found, const char* path);

}  // namespace velquist::setupgen
