// A hint file of any content loads into at most its set's number of hints.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/text.h"

using namespace velquist;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  for (int limit : {57, 21}) {
    const TextList hints = SplitText(BytesToText(bytes), "\r\n", limit);
    if (static_cast<int>(hints.size()) > limit) std::abort();
  }
  return 0;
}
