/*
 * Tests the text helpers that work on byte strings holding GBK. These cover integer and real
 * formatting, the snapping integer part, leading-number parsing with full-width folding and 32-bit
 * wraparound, right slices, splitting that respects two-byte characters, zero-cut byte conversion,
 * time formatting and GBK/UTF-8 conversion. Table tests pin exact results for hand-picked inputs.
 * RandomInputTest then drives the same functions with inputs from a fixed-seed generator. It
 * checks invariants against standard references (snprintf with %.13g, strtod, trunc, to_string).
 * It relies on sanitizers to catch reads past the end of the text.
 */
#include "core/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/unicode.h"

namespace velquist {
namespace {

// The int32 limits are the edges where parsing wraps and IntegerPart saturates.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
const double kNan = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

TEST(IntToTextTest, DecimalWithoutPadding) {
  const std::vector<std::pair<int32_t, Text>> cases = {
      {0, "0"},
      {57, "57"},
      {-5, "-5"},
      {kMax, "2147483647"},
      {kMin, "-2147483648"},
  };
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(IntToText(value), expected) << value;
  }
}

// The results match %.13g with trailing zeros removed. For example, 1/3 keeps thirteen significant
// digits, while 1e13 needs fourteen digits to print in full and so takes the exponent form.
TEST(RealToTextTest, ThirteenSignificantDigitsWithoutTrailingZeros) {
  const std::vector<std::pair<double, Text>> cases = {
      {123.0, "123"},
      {0.5, "0.5"},
      {1.25, "1.25"},
      {-7.0, "-7"},
      {250.0, "250"},
      {-17.0, "-17"},
      {0.0, "0"},
      {86400000.0, "86400000"},
      {1234567890123.0, "1234567890123"},
      {1.0 / 3.0, "0.3333333333333"},
      {2.0 / 3.0, "0.6666666666667"},
      {0.0001, "0.0001"},
      // Exponent forms: zeros are dropped from the mantissa only.
      {1e13, "1e+13"},
      {1.5e-5, "1.5e-05"},
      {-2.5e20, "-2.5e+20"},
      {kInf, "inf"},
      {-kInf, "-inf"},
  };
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(RealToText(value), expected) << value;
  }
}

// Qt puts the process in the user's locale; a decimal comma there must not
// leak into stored texts.
TEST(RealToTextTest, IgnoresProcessLocale) {
  // The name is copied into a std::string because the pointer setlocale returns may be overwritten
  // by the following setlocale calls.
  const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  bool switched = false;
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"}) {
    if (std::setlocale(LC_NUMERIC, name) != nullptr) {
      switched = true;
      break;
    }
  }
  // Without a comma locale the test would prove nothing, so it is skipped rather than passed.
  if (!switched) GTEST_SKIP() << "no locale with a decimal comma installed";
  const Text text = RealToText(1.25);
  // The locale is restored before the check so that a failure does not leave later tests running
  // in the comma locale.
  std::setlocale(LC_NUMERIC, saved.c_str());
  EXPECT_EQ(text, "1.25");
}

// Truncates toward zero but snaps values that lie just short of a whole number. For example,
// 2.9999999999995 is 5e-13 below 3 and gives 3, while 0.999999999998 is 2e-12 below 1 and gives 0,
// so the tolerance lies between those two gaps.
TEST(IntegerPartTest, TruncatesAndSnapsNearWholeNumbers) {
  const std::vector<std::pair<double, int32_t>> cases = {
      {1.234, 1},
      {0.999, 0},
      {1.999, 1},
      {-7.8, -7},
      {-1.5, -1},
      {0.0, 0},
      {5.0, 5},
      {2.9999999999995, 3},
      {-2.9999999999995, -3},
      {0.9999999999995, 1},
      {0.999999999998, 0},
      {-0.999999999998, 0},
      // Out of range saturates; NaN gives 0.
      {1e10, kMax},
      {-1e10, kMin},
      {2147483647.9999999999, kMax},
      {kInf, kMax},
      {-kInf, kMin},
      {kNan, 0},
  };
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(IntegerPart(value), expected) << value;
  }
}

// Leading whitespace is skipped, one optional sign is taken, and digits are read up to the first
// non-digit. A second sign or a space after the sign gives 0, as in "--5" and "- 5".
TEST(TextToIntTest, ReadsLeadingNumber) {
  const std::vector<std::pair<Text, int32_t>> cases = {
      {"12", 12},
      {" 7", 7},
      {"-5", -5},
      {"+5", 5},
      {"3.9", 3},
      {"12abc", 12},
      {"7\xc3\xeb", 7},  // 7秒
      {"abc", 0},
      {"", 0},
      {"-", 0},
      {"+", 0},
      {"0", 0},
      {"  42", 42},
      {"42 ", 42},
      {"4 2", 4},
      {"\t\n\v\f\r9", 9},
      {"--5", 0},
      {"+-5", 0},
      {"- 5", 0},
      {"007", 7},
      {"x12", 0},
      {"5\xa3", 5},  // lone lead byte at the end
      {"2147483647", kMax},
      {"-2147483648", kMin},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(TextToInt(text), expected) << text;
  }
}

// Two-byte full-width forms are folded to their ASCII counterparts before parsing, so the two
// widths can mix within one number.
TEST(TextToIntTest, FoldsFullWidthForms) {
  const std::vector<std::pair<Text, int32_t>> cases = {
      {"\xa3\xb1\xa3\xb2", 12},  // １２
      {"\xa3\xb1\xa3\xb0", 10},  // １０
      {"\xa3\xad\xa3\xb5", -5},  // －５
      {"\xa3\xab\xa3\xb5", 5},   // ＋５
      {"\xa1\xa1\xa1\xa1"
       "8",
       8},  // full-width spaces
      {"-\xa3\xb3"
       "4",
       -34},                            // mixed widths
      {"\xa3\xb2\xa3\xae\xa3\xb5", 2},  // ２．５
      {"\xa3\xb1\xa3", 1},              // trailing lead byte
      {"\xa3\xa0"
       "1",
       0},  // trail 0xA0 is not folded
      {"\xa1\xab"
       "1",
       0},  // ～ folds to '~', not a sign
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(TextToInt(text), expected) << text;
  }
  // A lead byte ending the view is not paired with the byte behind it.
  EXPECT_EQ(TextToInt(std::string_view("1\xa3\xb2", 2)), 1);
}

// Digits accumulate modulo 2^32 and the result is read as int32. For example, 2147483648 becomes
// kMin, 4294967296 becomes 0, and the sign is applied to the wrapped value, so -4294967297 gives
// -1.
TEST(TextToIntTest, OverflowWrapsModulo2To32) {
  const std::vector<std::pair<Text, int32_t>> cases = {
      {"2147483648", kMin},
      {"4294967295", -1},
      {"4294967296", 0},
      {"4294967297", 1},
      {"-4294967297", -1},
      {"99999999999999999999", 1661992959},
      {"-99999999999999999999", -1661992959},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(TextToInt(text), expected) << text;
  }
}

// The count is clamped to the range 0 to the text's size, so any negative count gives an empty
// text and any oversized count gives the whole text.
TEST(TextRightTest, ClampCountToText) {
  struct Case {
    Text text;
    int32_t n;
    Text right;
  };
  const std::vector<Case> cases = {
      {"ab", 4, "ab"},
      {"abc", 0, ""},
      {"abc", -1, ""},
      {"abc", kMin, ""},
      {"abc", kMax, "abc"},
      {"abc", 2, "bc"},
      {"", 3, ""},
      {"best.txt", 4, ".txt"},
      // 最快: bytes are counted, character boundaries ignored.
      {"\xd7\xee\xbf\xec", 3, "\xee\xbf\xec"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TextRight(c.text, c.n), c.right) << c.text << " " << c.n;
  }
}

// Comparison has no case folding and no numeric reading, so "3" differs from "03".
TEST(TextEqualityTest, ByteForByte) {
  EXPECT_NE(Text("3"), Text("03"));
  EXPECT_NE(Text(".TXT"), Text(".txt"));
  EXPECT_NE(Text("OLL"), Text("oll"));
  EXPECT_EQ(Text(), Text(""));
  EXPECT_EQ(Text("a") + "" + "b", "ab");
}

// An empty limit means the two-argument SplitText overload is called.
struct SplitCase {
  Text text;
  Text delimiter;
  std::optional<int32_t> limit;
  TextList expected;
};

// One trailing delimiter is dropped, but only one: ",," gives two empty pieces. Empty text gives
// no pieces, and an empty delimiter returns the text whole. A limit of zero or less gives nothing.
// The search is left to right, so "a:::b" on "::" matches at index 1 and gives "a" and ":b".
TEST(SplitTextTest, Table) {
  const std::vector<SplitCase> cases = {
      {"1,5,9", ",", {}, {"1", "5", "9"}},
      {"1,,5", ",", {}, {"1", "", "5"}},
      {",1", ",", {}, {"", "1"}},
      {"1,5,", ",", {}, {"1", "5"}},
      {",", ",", {}, {""}},
      {",,", ",", {}, {"", ""}},
      {"5", ",", {}, {"5"}},
      {"5,", ",", {}, {"5"}},
      {"", ",", {}, {}},
      {"", "", {}, {}},
      {"", "\r\n", 5, {}},
      {"a,b", "", {}, {"a,b"}},
      {"a::b:c", "::", {}, {"a", "b:c"}},
      {"a:::b", "::", {}, {"a", ":b"}},
      // Limits.
      {"a\r\nb\r\nc", "\r\n", 2, {"a", "b"}},
      {"a\r\nb\r\n", "\r\n", 2, {"a", "b"}},
      {"a\r\n\r\n", "\r\n", 2, {"a", ""}},
      {"a\r\nb", "\r\n", {}, {"a", "b"}},
      {"a,b", ",", 0, {}},
      {"a,b", ",", -3, {}},
      {"a,b", ",", 1, {"a"}},
      {"a,b", ",", 5, {"a", "b"}},
      {"abc", ",", 1, {"abc"}},
      // Two-byte characters: the delimiter is only found at a character
      // start.
      {"\xcc\xec,\xb5\xd8", ",", {}, {"\xcc\xec", "\xb5\xd8"}},  // 天,地
      {"\x81|a|b", "|", {}, {"\x81|a", "b"}},  // '|' as a trail byte
      {"\xcc\xec\xb5\xd8", "\xec\xb5", {}, {"\xcc\xec\xb5\xd8"}},
      {"1\xa3\xac"
       "2",
       "\xa3\xac",
       {},
       {"1", "2"}},                        // split on ，
      {"a|\xb0", "|", {}, {"a", "\xb0"}},  // lone lead byte at the end
      {"\xb0|", "|", {}, {"\xb0|"}},
  };
  for (const auto& c : cases) {
    const TextList pieces = c.limit ? SplitText(c.text, c.delimiter, *c.limit)
                                    : SplitText(c.text, c.delimiter);
    EXPECT_EQ(pieces, c.expected)
        << "text '" << c.text << "' delimiter '" << c.delimiter << "' limit "
        << c.limit.value_or(-1);
  }
}

// With no delimiter given, only commas split; the semicolon stays inside the first piece.
TEST(SplitTextTest, DefaultDelimiterIsComma) {
  EXPECT_EQ(SplitText("1;2,3"), (TextList{"1;2", "3"}));
}

// Every tenth line is written empty. The file's final line break is optional, since it is dropped
// as a trailing delimiter. A limit of 78 on an 80-line file keeps just the first 78 lines.
TEST(SplitTextTest, LineFiles) {
  auto lines = [](int count, bool last_break) {
    Text file;
    for (int i = 1; i <= count; ++i) {
      if (i % 10 != 0) file += "line" + IntToText(i);  // some empty lines
      if (i < count || last_break) file += "\r\n";
    }
    return file;
  };
  const TextList all = SplitText(lines(78, true), "\r\n");
  ASSERT_EQ(all.size(), 78u);
  EXPECT_EQ(all[0], "line1");
  EXPECT_EQ(all[9], "");
  EXPECT_EQ(all[77], "line78");

  EXPECT_EQ(SplitText(lines(78, false), "\r\n"), all);

  const TextList limited = SplitText(lines(80, true), "\r\n", 78);
  EXPECT_EQ(limited, all);
}

// BytesToText cuts at the first zero byte, while TextToBytes copies bytes as they are.
TEST(BytesTest, TextStopsAtFirstZero) {
  using namespace std::string_literals;
  const std::vector<std::pair<Bytes, Text>> cases = {
      {"abc"s, "abc"}, {"ab\0cd"s, "ab"}, {"\0ab"s, ""},
      {"ab\0"s, "ab"}, {""s, ""},         {"\xcc\xec\r\n"s, "\xcc\xec\r\n"},
  };
  for (const auto& [bytes, expected] : cases) {
    EXPECT_EQ(BytesToText(bytes), expected);
  }
  EXPECT_EQ(TextToBytes("ab\r\n"), "ab\r\n"s);
  EXPECT_TRUE(TextToBytes("").empty());
}

// The text is whole seconds, a dot, then hundredths truncated from ms % 1000, padded to two
// digits. For example, 999 gives 0.99, 5 gives 0.00, and kMax gives 2147483.64.
TEST(TimeTextTest, SecondsWithTruncatedHundredths) {
  const std::vector<std::pair<int32_t, Text>> cases = {
      {0, "0.00"},      {5, "0.00"},        {9, "0.00"},
      {10, "0.01"},     {99, "0.09"},       {999, "0.99"},
      {1000, "1.00"},   {1234, "1.23"},     {59990, "59.99"},
      {60999, "60.99"}, {100000, "100.00"}, {kMax, "2147483.64"},
  };
  for (const auto& [ms, expected] : cases) {
    EXPECT_EQ(TimeText(ms), expected) << ms;
  }
}

TEST(GbkTest, ConvertsBothWays) {
  const std::string utf8 = "\xe5\xa4\xa9,\xe5\x9c\xb0";  // 天,地
  EXPECT_EQ(Gbk(utf8), "\xcc\xec,\xb5\xd8");
  EXPECT_EQ(GbkToUtf8("\xcc\xec,\xb5\xd8"), utf8);
  EXPECT_EQ(Gbk("\xef\xbc\x91"), "\xa3\xb1");  // １
  EXPECT_EQ(Gbk(""), "");
  EXPECT_EQ(GbkToUtf8(""), "");
}

// A lead byte with no valid trail becomes U+FFFD, which is EF BF BD in UTF-8. With "\x81 z" the
// space after the lead byte is kept, so only one byte is replaced.
TEST(GbkTest, InvalidBytesBecomeReplacementCharacters) {
  const std::string replacement = "\xef\xbf\xbd";
  EXPECT_EQ(GbkToUtf8("a\xb0"), "a" + replacement);
  EXPECT_EQ(GbkToUtf8("\xb0"), replacement);
  EXPECT_EQ(GbkToUtf8("\x81 z"), replacement + " z");
}

// Arbitrary input, including malformed GBK, must give a well-defined result;
// run under the sanitizers this also checks for undefined behaviour.
class RandomInputTest : public ::testing::Test {
 protected:
  // Takes the remainder of a 64-bit draw; n must be nonzero.
  uint32_t Below(uint64_t n) { return static_cast<uint32_t>(engine_() % n); }

  // One byte in three is uniform over all 256 values; the rest come from the listed bytes so that
  // separators, signs and two-byte forms appear often.
  char RandomByte() {
    static constexpr std::array<unsigned char, 18> kInteresting = {
        '0',  '9',  '5',  ',',  '\r', '\n', ' ',  '-',  '+',
        0xA3, 0xA1, 0xB0, 0x81, 0xFF, 0x80, 0xAC, 0xB1, 0x00};
    if (Below(3) == 0) return static_cast<char>(Below(256));
    return static_cast<char>(kInteresting[Below(kInteresting.size())]);
  }

  // One string in four may be up to 79 bytes long, and the rest up to 15. One in five is all
  // digits, which exercises long numbers and wraparound.
  std::string RandomBytes() {
    std::string s;
    const uint32_t length = Below(4) == 0 ? Below(80) : Below(16);
    const bool digits_only = Below(5) == 0;
    for (uint32_t i = 0; i < length; ++i) {
      s.push_back(digits_only ? static_cast<char>('0' + Below(10))
                              : RandomByte());
    }
    return s;
  }

  // The default branch covers two of the six values, so ordinary magnitudes of about ±9.2e9 are
  // drawn twice as often as each special branch.
  double RandomReal() {
    switch (Below(6)) {
      case 0: {
        static constexpr std::array<double, 6> kOddValues = {
            std::numeric_limits<double>::quiet_NaN(),
            std::numeric_limits<double>::infinity(),
            -std::numeric_limits<double>::infinity(),
            std::numeric_limits<double>::max(),
            std::numeric_limits<double>::denorm_min(),
            -0.0};
        return kOddValues[Below(kOddValues.size())];
      }
      case 1: {  // any bit pattern
        const uint64_t bits = engine_();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return d;
      }
      case 2:  // near a whole number
        // An int32 divided by 1000, moved by up to 19e-13 either way, which probes IntegerPart's
        // snapping.
        return static_cast<int32_t>(engine_()) / 1000.0 +
               (Below(2) ? 1 : -1) * 1e-13 * Below(20);
      case 3:  // whole milliseconds
        // A 44-bit value minus 2^43 gives whole numbers within ±2^43 (about 8.8e12). These stay
        // below 1e13, so they must print as plain integers.
        return static_cast<double>(static_cast<int64_t>(engine_() >> 20) -
                                   (int64_t{1} << 43));
      default:
        return (static_cast<double>(engine_()) - 9.2e18) / 1e9;
    }
  }

  // A fixed seed makes every run draw the same inputs, so a failing iteration can be repeated.
  std::mt19937_64 engine_{20240611};
};

// Rejoining the pieces with the delimiter must rebuild the text. With a limit, the result may hold
// only max(limit, 0) pieces and must be a prefix of the text. Without a limit, it may differ from
// the text only by one dropped trailing delimiter. An empty delimiter is not checked.
void CheckSplit(std::string_view text, std::string_view delimiter,
                std::optional<int32_t> limit) {
  const TextList pieces =
      limit ? SplitText(text, delimiter, *limit) : SplitText(text, delimiter);
  std::string joined;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) joined += delimiter;
    joined += pieces[i];
  }
  if (limit) {
    ASSERT_LE(pieces.size(), static_cast<size_t>(std::max(*limit, 0)));
    ASSERT_EQ(text.substr(0, joined.size()), joined);
  } else if (!delimiter.empty() && joined != text) {
    // Only a dropped trailing delimiter may be missing.
    ASSERT_EQ(joined + std::string(delimiter), text);
  }
}

TEST_F(RandomInputTest, InvariantsHold) {
  for (int iteration = 0; iteration < 3000; ++iteration) {
    SCOPED_TRACE(iteration);
    // The operations get a view of an exactly sized heap block, so the
    // sanitizer reports any read beyond the text.
    const std::string owned = RandomBytes();
    // The exact-size heap copy puts the sanitizer's boundary right at the text's end; a
    // std::string would hold a terminating zero beyond it.
    const auto buffer = std::make_unique<char[]>(owned.size());
    std::memcpy(buffer.get(), owned.data(), owned.size());
    const std::string_view text(buffer.get(), owned.size());
    const auto length = static_cast<int32_t>(text.size());

    // n ranges from -2 to size+1, so both ends of the clamp are exercised.
    const auto n = static_cast<int32_t>(Below(text.size() + 4)) - 2;
    const Text right = TextRight(text, n);
    const auto clamped = static_cast<size_t>(std::clamp(n, 0, length));
    ASSERT_EQ(right, text.substr(text.size() - clamped));

    // The delimiter is 0 to 2 bytes long, and its zero bytes are turned into commas.
    Text delimiter = RandomBytes().substr(0, Below(3));
    std::replace(delimiter.begin(), delimiter.end(), '\0', ',');
    ASSERT_NO_FATAL_FAILURE(CheckSplit(text, delimiter, std::nullopt));
    ASSERT_NO_FATAL_FAILURE(
        CheckSplit(text, delimiter, static_cast<int32_t>(Below(6)) - 1));

    const Text cut = BytesToText(text);
    ASSERT_EQ(cut.find('\0'), std::string::npos);
    ASSERT_EQ(text.substr(0, cut.size()), cut);
    ASSERT_EQ(TextToBytes(text), text);

    // The result is not checked; the call only has to run without undefined behaviour.
    TextToInt(text);

    // GbkToUtf8 gives valid UTF-8 for any bytes.
    const std::string utf8 = GbkToUtf8(text);
    ASSERT_TRUE(IsUtf8(utf8));
    Gbk(text);

    const auto value = static_cast<int32_t>(static_cast<uint32_t>(engine_()));
    ASSERT_EQ(TextToInt(IntToText(value)), value);
    ASSERT_EQ(TextToInt(" " + IntToText(value) + ".9"), value);
    Text full_width;  // the same number in full-width forms
    for (const char c : IntToText(value)) {
      // Each ASCII character c of the number becomes the lead byte 0xA3 followed by c + 0x80. For
      // example, '1' (0x31) becomes \xa3\xb1, matching the table in FoldsFullWidthForms.
      full_width += '\xa3';
      full_width += static_cast<char>(c + 0x80);
    }
    ASSERT_EQ(TextToInt(full_width), value);

    if (value >= 0) {
      // For example, 1050 gives 1, then "." and hundredths 5 padded to "05", so "1.05".
      const int32_t hundredths = value % 1000 / 10;
      ASSERT_EQ(TimeText(value), IntToText(value / 1000) + "." +
                                     (hundredths < 10 ? "0" : "") +
                                     IntToText(hundredths));
    } else {
      // Negative times have no expected form here; they only have to run without fault.
      TimeText(value);
    }

    const double real = RandomReal();
    const Text real_text = RealToText(real);
    char reference[64];
    // The two texts are compared by the values strtod reads back, because trimming zeros changes
    // the text but not the value. A NaN is only required to contain "nan".
    std::snprintf(reference, sizeof reference, "%.13g", real);
    if (std::isnan(real)) {
      ASSERT_NE(real_text.find("nan"), std::string::npos);
    } else {
      ASSERT_EQ(std::strtod(real_text.c_str(), nullptr),
                std::strtod(reference, nullptr));
      // The part before any 'e' must not end in '0' or '.' when it holds a point.
      const Text mantissa = real_text.substr(0, real_text.find('e'));
      if (mantissa.find('.') != std::string::npos) {
        ASSERT_NE(mantissa.back(), '0') << real_text;
        ASSERT_NE(mantissa.back(), '.') << real_text;
      }
    }
    // Whole numbers (millisecond differences) print as plain integers.
    if (std::trunc(real) == real && std::fabs(real) < 1e13 &&
        (real != 0 || !std::signbit(real))) {  // -0.0 prints "-0"
      ASSERT_EQ(real_text, std::to_string(static_cast<int64_t>(real)));
    }

    // Below 2147483647 in size, the result is within 1 of the real and within 1 of trunc, which
    // allows for snapping. From 2147483648 up it saturates. The gap between those two bounds is
    // not checked.
    const int32_t whole = IntegerPart(real);
    const int32_t chopped = static_cast<int32_t>(std::trunc(real));
    if (std::isnan(real)) {
      ASSERT_EQ(whole, 0);
    } else if (std::fabs(real) < 2147483647.0) {
      ASSERT_LT(std::fabs(whole - real), 1.0);
      ASSERT_LE(std::abs(int64_t{whole} - int64_t{chopped}), 1);
    } else if (std::fabs(real) >= 2147483648.0) {
      ASSERT_EQ(whole, real > 0 ? kMax : kMin);
    }
  }
}

// Well-formed GBK (ASCII and GB2312 level-1 characters) survives a round
// trip through UTF-8.
TEST_F(RandomInputTest, WellFormedGbkRoundTrips) {
  // Characters are ASCII bytes from 1 to 0x7F, or pairs with a lead byte from 0xB0 to 0xD6 and a
  // trail byte from 0xA1 to 0xFE. No zero byte is ever produced.
  for (int iteration = 0; iteration < 300; ++iteration) {
    Text text;
    for (uint32_t i = Below(12); i > 0; --i) {
      if (Below(2) == 0) {
        text += static_cast<char>(1 + Below(0x7F));
      } else {
        text += static_cast<char>(0xB0 + Below(0xD7 - 0xB0));
        text += static_cast<char>(0xA1 + Below(0xFF - 0xA1));
      }
    }
    ASSERT_EQ(Gbk(GbkToUtf8(text)), text) << iteration;
  }
}

}  // namespace
}  // namespace velquist
