/*
 * Checks the case-name tables. Every in-range OLL and PLL number must have a name, numbers outside
 * the range give an empty string, sample titles must read back correctly in UTF-8, and each PLL
 * name must match the first field of its line in the generated PLL hint file.
 */
#include "core/case_names.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/files.h"

namespace velquist {
namespace {

TEST(CaseNamesTest, EveryCaseHasANameAndOnlyThey) {
  for (CaseSet set : {CaseSet::kOll, CaseSet::kPll}) {
    for (int n = 1; n <= CaseCount(set); ++n)
      EXPECT_FALSE(CaseName(set, n).empty()) << SetName(set) << n;
    // Case 0 and one past the count both fall outside the table.
    EXPECT_EQ(CaseName(set, 0), "");
    EXPECT_EQ(CaseName(set, CaseCount(set) + 1), "");
  }
  const std::tuple<CaseSet, int, const char*> known[] = {
      {CaseSet::kOll, 1, "OLL 01 点型"},
      {CaseSet::kOll, 21, "OLL 21 十字 H"},
      {CaseSet::kOll, 26, "OLL 26 反小鱼"},
      {CaseSet::kOll, 27, "OLL 27 小鱼"},
      {CaseSet::kOll, 45, "OLL 45 T型"},
      {CaseSet::kOll, 57, "OLL 57 角块已对"},
      {CaseSet::kPll, 1, "PLL Aa"},
      {CaseSet::kPll, 16, "PLL T"},
      {CaseSet::kPll, 17, "PLL Ua"},
      {CaseSet::kPll, 21, "PLL Z"},
  };
  // CaseTitle returns GBK, so it is converted before being compared with these UTF-8 literals.
  for (const auto& [set, n, title] : known)
    EXPECT_EQ(GbkToUtf8(CaseTitle(set, n)), title);
}

// The generated hint file starts each PLL line with the case's letter name:
// the names must follow the same numbering as the pictures.
TEST(CaseNamesTest, PllNamesMatchTheGeneratedHints) {
  Bytes hints;
  if (!ReadWholeFile(std::string(VELQUIST_APP_DIR) + "/PLL/PLL.txt", hints,
                     kCaseFileMax))
    GTEST_SKIP() << "no generated case files";
  const TextList lines = SplitText(hints, "\r\n");
  ASSERT_GE(lines.size(), static_cast<size_t>(kPllCount));
  // Each line's name is the text before its first full-width colon; a line without one is compared
  // whole, since find gives npos.
  for (int n = 1; n <= kPllCount; ++n)
    EXPECT_EQ(lines[n - 1].substr(0, lines[n - 1].find(Gbk("："))),
              CaseName(CaseSet::kPll, n))
        << n;
}

}  // namespace
}  // namespace velquist
