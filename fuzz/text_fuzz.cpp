// Every text operation on arbitrary bytes: none may crash or misbehave.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/text.h"

using namespace velquist;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const Text text = BytesToText(bytes);
  const std::string_view view(text);
  TextToInt(view);
  // The first byte read as signed gives counts from -128 to 127, so TextRight and the capped split
  // also get zero and negative counts.
  const int32_t n = size > 0 ? static_cast<int8_t>(data[0]) : 0;
  TextRight(view, n);
  // Zero to two bytes after the first become the delimiter, so an empty delimiter is tried too;
  // shorter inputs split on a comma.
  const std::string delim = size > 1 ? bytes.substr(1, data[1] % 3) : ",";
  SplitText(view, delim);
  SplitText(view, delim, n);
  SplitText(view, "\r\n", 78);
  GbkToUtf8(view);
  // The leading bytes taken as a raw double or int also reach NaN, infinities and extreme values.
  if (size >= sizeof(double)) {
    double d;
    std::memcpy(&d, data, sizeof d);
    RealToText(d);
    IntegerPart(d);
  }
  if (size >= sizeof(int32_t)) {
    int32_t i;
    std::memcpy(&i, data, sizeof i);
    TimeText(i);
    IntToText(i);
  }
  return 0;
}
