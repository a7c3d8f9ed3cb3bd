// The cube model and the case table live with the program, which sets cases
// up from the same definitions the pictures are drawn from.
#pragma once

#include "cube/case_table.h"
#include "cube/cube.h"
#include "cube/last_layer.h"

namespace velquist::casegen {
using namespace velquist::cube;  // NOLINT: the generator is built on them
}  // namespace velquist::casegen
