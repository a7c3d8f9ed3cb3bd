// The generated pictures beside the program decode in Qt, and the hint
// files give every case a hint.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "core/case_ref.h"
#include "core/files.h"
#include "core/text.h"

namespace velquist {
namespace {

namespace fs = std::filesystem;

TEST(CasePicturesTest, EveryPictureDecodesAtFullSizeAndEveryCaseHasAHint) {
  const fs::path app = VELQUIST_APP_DIR;
  // Skipped when the generated OLL hint file is missing beside the program.
  if (!fs::exists(app / "OLL" / "OLL.txt"))
    GTEST_SKIP() << "case files are not generated in this build";
  for (CaseSet set : {CaseSet::kOll, CaseSet::kPll}) {
    const std::string name = SetName(set);
    for (int n = 1; n <= CaseCount(set); ++n) {
      // Cases run from 1 to CaseCount; OLL pictures are BMP and PLL pictures GIF, named by
      // CaseNumberText in the set's folder.
      const fs::path file =
          app / name /
          (CaseNumberText(n) + (set == CaseSet::kOll ? ".bmp" : ".gif"));
      SCOPED_TRACE(file.string());
      QImage image;
      ASSERT_TRUE(image.load(QString::fromStdString(file.string())));
      // Every picture must be 168 by 168 pixels.
      EXPECT_EQ(image.size(), QSize(168, 168));
    }
    Bytes hints;
    ASSERT_TRUE(ReadWholeFile((app / name / (name + ".txt")).string(), hints,
                              kCaseFileMax));
    const TextList lines = SplitText(BytesToText(hints), "\r\n");
    // The hint file, split on CRLF, has exactly one non-empty line per case.
    ASSERT_EQ(static_cast<int>(lines.size()), CaseCount(set));
    for (const Text& line : lines) EXPECT_FALSE(line.empty());
    if (set == CaseSet::kPll) {
      // The sixteenth PLL hint's first three bytes are compared as raw bytes.
      EXPECT_EQ(lines[15].substr(0, 3), "T\xA3\xBA");
    }
  }
}

}  // namespace
}  // namespace velquist
