/*
 * Tests the case files that WriteCaseFiles puts in a fresh temporary directory. Each OLL picture
 * must be a 168 by 168 uncompressed 24-bit BMP, and each PLL picture a one-frame GIF read back
 * with giflib. In both, every pixel must equal the palette colour of the picture drawn again in
 * memory. The hint files must hold one CR LF line per case. Further tests cover a rejected table
 * writing nothing, rebuilds keeping files that differ from the record, and BMP row padding and
 * order.
 */
#include "output.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "model.h"
#include "pictures.h"

namespace velquist::casegen {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string.
std::string ReadAll(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// Reads `size` little-endian bytes at `at`, starting from the highest; the bytes 36 00 00 00 give
// 54.
uint32_t Le(const std::string& bytes, size_t at, int size) {
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) {
    value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  }
  return value;
}

// `number` counts from 1; the picture is drawn by the same functions the writer uses.
Image CasePicture(CaseSet set, int number) {
  const CaseEntry& e =
      (set == CaseSet::kOll ? BuiltInCaseTable().oll
                            : BuiltInCaseTable().pll)[number - 1];
  Cube cube = CaseOf(ParseAlgorithm(e.algorithm).moves);
  return set == CaseSet::kOll ? DrawOllPicture(cube) : DrawPllPicture(cube);
}

// The BMP's pixel (x, y), y counted from the top of the picture.
Rgb BmpPixel(const std::string& bmp, int x, int y) {
  // Rows are padded to a multiple of 4 bytes and stored bottom row first, so y is flipped, and
  // each pixel is stored blue, green, red, hence the reversed reads; a width of 5 gives 15 bytes,
  // padded to 16.
  const uint32_t width = Le(bmp, 18, 4), height = Le(bmp, 22, 4);
  const uint32_t row_bytes = (width * 3 + 3) / 4 * 4;
  const size_t at = Le(bmp, 10, 4) + (height - 1 - y) * row_bytes + x * 3;
  return {static_cast<uint8_t>(bmp[at + 2]), static_cast<uint8_t>(bmp[at + 1]),
          static_cast<uint8_t>(bmp[at])};
}

bool operator==(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

class CaseFilesTest : public testing::Test {
 protected:
  // The random suffix keeps runs from sharing a directory, and TearDown removes whatever a test
  // leaves behind.
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("casegen_test_" + std::to_string(std::random_device()()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(CaseFilesTest, WritesEveryFileInItsFormat) {
  std::vector<std::string> errors = WriteCaseFiles(BuiltInCaseTable(), dir_);
  // The streamed message is only evaluated when the assertion fails, so front() is never called on
  // an empty list.
  ASSERT_TRUE(errors.empty()) << errors.front();

  for (int n = 1; n <= kOllCount; ++n) {
    SCOPED_TRACE("OLL " + std::to_string(n));
    const std::string bmp = ReadAll(dir_ / "OLL" / (CaseFileStem(n) + ".bmp"));
    // 54 header bytes (14 file, 40 info) plus pixels with no row padding, since 168 times 3 is
    // 504, a multiple of 4.
    ASSERT_EQ(bmp.size(), 54u + 168 * 168 * 3);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    EXPECT_EQ(Le(bmp, 2, 4), bmp.size());
    EXPECT_EQ(Le(bmp, 10, 4), 54u);   // pixel data offset
    EXPECT_EQ(Le(bmp, 14, 4), 40u);   // BITMAPINFOHEADER
    EXPECT_EQ(Le(bmp, 18, 4), 168u);  // width
    EXPECT_EQ(Le(bmp, 22, 4), 168u);  // height, positive: bottom-up
    EXPECT_EQ(Le(bmp, 26, 2), 1u);    // planes
    EXPECT_EQ(Le(bmp, 28, 2), 24u);   // bits per pixel
    EXPECT_EQ(Le(bmp, 30, 4), 0u);    // uncompressed
    const Image picture = CasePicture(CaseSet::kOll, n);
    int wrong = 0;
    for (int y = 0; y < 168; ++y) {
      for (int x = 0; x < 168; ++x) {
        // Mismatches are counted rather than asserted one by one, so a wrong picture produces one
        // failure per case, not thousands.
        wrong += !(BmpPixel(bmp, x, y) == Palette()[picture.At(x, y)]);
      }
    }
    EXPECT_EQ(wrong, 0);
  }

  for (int n = 1; n <= kPllCount; ++n) {
    SCOPED_TRACE("PLL " + std::to_string(n));
    const fs::path path = dir_ / "PLL" / (CaseFileStem(n) + ".gif");
    EXPECT_EQ(ReadAll(path).substr(0, 4), "GIF8");
    int error = 0;
    // Opens and loads the whole file; on failure the pointer is null and `error` holds the reason.
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    ASSERT_NE(gif, nullptr);
    ASSERT_EQ(DGifSlurp(gif), GIF_OK);
    EXPECT_EQ(gif->SWidth, 168);
    EXPECT_EQ(gif->SHeight, 168);
    ASSERT_EQ(gif->ImageCount, 1);
    ASSERT_NE(gif->SColorMap, nullptr);
    const Image picture = CasePicture(CaseSet::kPll, n);
    const SavedImage& frame = gif->SavedImages[0];
    int wrong = 0;
    for (int y = 0; y < 168; ++y) {
      for (int x = 0; x < 168; ++x) {
        const GifColorType c =
            gif->SColorMap->Colors[frame.RasterBits[y * 168 + x]];
        wrong += !(Rgb{c.Red, c.Green, c.Blue} == Palette()[picture.At(x, y)]);
      }
    }
    EXPECT_EQ(wrong, 0);
    // Frees everything giflib allocated for this file.
    DGifCloseFile(gif, &error);
  }

  // Hints: GBK, CR LF after every line, line n for case n.
  const std::string oll = ReadAll(dir_ / "OLL" / "OLL.txt");
  const std::string pll = ReadAll(dir_ / "PLL" / "PLL.txt");
  std::vector<std::string> lines;
  for (const std::string& file : {oll, pll}) {
    ASSERT_TRUE(file.ends_with("\r\n"));
    size_t start = 0;
    // Splitting on CR LF leaves no text after the last separator, because the file must end with
    // one; a stray CR or LF inside a line fails the next check.
    for (size_t end; (end = file.find("\r\n", start)) != std::string::npos;
         start = end + 2) {
      lines.push_back(file.substr(start, end - start));
      EXPECT_EQ(lines.back().find_first_of("\r\n"), std::string::npos);
    }
  }
  // Lines from both files are collected together: 57 OLL lines, then 21 PLL lines, so PLL n sits
  // at index 56 + n and PLL 1 at 57.
  ASSERT_EQ(lines.size(), 78u);
  EXPECT_EQ(lines[0], "R U2 R2 F R F' U2 R' F R F'");
  EXPECT_EQ(lines[56], "R U R' U' M' U R U' r'");
  // PLL lines are the name, a two-byte separator, then the algorithm.
  EXPECT_EQ(lines[57], "Aa\xA3\xBAx R' U R' D2 R U' R' D2 R2 x'");
  EXPECT_EQ(lines[57 + 15], "T\xA3\xBAR U R' U' R' F R2 U' R' U' R U R' F'");
  EXPECT_EQ(lines[77], "Z\xA3\xBAM' U M2 U M2 U M' U2 M2");
  for (int n = 1; n <= kPllCount; ++n) {
    const std::string& line = lines[56 + n];
    const CaseEntry& e = BuiltInCaseTable().pll[n - 1];
    EXPECT_EQ(line,
              std::string(e.name) + "\xA3\xBA" + std::string(e.algorithm));
  }
}

TEST_F(CaseFilesTest, RejectedTableWritesNothing) {
  std::vector<CaseEntry> oll(BuiltInCaseTable().oll.begin(),
                             BuiltInCaseTable().oll.end());
  // R U R' breaks the first two layers, so verification fails and not even the directories may be
  // created.
  oll[20].algorithm = "R U R'";
  std::vector<std::string> errors =
      WriteCaseFiles({oll, BuiltInCaseTable().pll}, dir_);
  EXPECT_FALSE(errors.empty());
  EXPECT_TRUE(fs::is_empty(dir_));
}

// A rebuild rewrites what it wrote before, makes again what is gone and
// keeps every file that was changed since (a user's own hints, a picture
// turned to match their algorithm).
TEST_F(CaseFilesTest, RebuildKeepsEditedFiles) {
  // Builds once, then sets up every case a rebuild must handle: two files edited, one deleted, one
  // whose content matches the record, and one that the record does not list.
  ASSERT_TRUE(WriteCaseFiles(BuiltInCaseTable(), dir_).empty());
  const std::string hints = ReadAll(dir_ / "OLL" / "OLL.txt");
  const std::string picture = ReadAll(dir_ / "PLL" / "01.gif");
  auto write = [](const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  };
  write(dir_ / "OLL" / "OLL.txt", "my own hints\r\n");
  write(dir_ / "PLL" / "01.gif", "turned picture");
  fs::remove(dir_ / "OLL" / "02.bmp");
  // An old generation of PLL.txt, as the record says it was written.
  std::string record = ReadAll(dir_ / kRecordName);
  const std::string old_pll = "old\r\n";
  const std::string line =
      "PLL/PLL.txt " + ContentHash(ReadAll(dir_ / "PLL" / "PLL.txt"));
  ASSERT_NE(record.find(line), std::string::npos);
  // Records the hash of the old text, so PLL.txt looks as this program left it and may be
  // overwritten.
  record.replace(record.find(line), line.size(),
                 "PLL/PLL.txt " + ContentHash(old_pll));
  write(dir_ / kRecordName, record);
  write(dir_ / "PLL" / "PLL.txt", old_pll);
  // A file the record does not know and that is not ours.
  record = ReadAll(dir_ / kRecordName);
  const size_t at = record.find("OLL/03.bmp ");
  // Erases the whole record line, newline included, so OLL/03.bmp is unknown and must be left
  // alone.
  record.erase(at, record.find('\n', at) + 1 - at);
  write(dir_ / kRecordName, record);
  write(dir_ / "OLL" / "03.bmp", "unknown");

  std::vector<std::string> kept;
  ASSERT_TRUE(WriteCaseFiles(BuiltInCaseTable(), dir_, &kept).empty());
  // Kept files are reported as paths relative to the output directory, in the order shown.
  EXPECT_EQ(kept, (std::vector<std::string>{"OLL/03.bmp", "OLL/OLL.txt",
                                            "PLL/01.gif"}));
  EXPECT_EQ(ReadAll(dir_ / "OLL" / "OLL.txt"), "my own hints\r\n");
  EXPECT_EQ(ReadAll(dir_ / "PLL" / "01.gif"), "turned picture");
  EXPECT_EQ(ReadAll(dir_ / "OLL" / "03.bmp"), "unknown");
  // The deleted picture is written again at full size.
  EXPECT_EQ(ReadAll(dir_ / "OLL" / "02.bmp").size(), 54u + 168 * 168 * 3);
  EXPECT_NE(ReadAll(dir_ / "PLL" / "PLL.txt"), old_pll);

  // Kept again on the next build; once deleted, generated again.
  kept.clear();
  // The edited files still differ from the record and stay kept; once deleted they are generated
  // again with their first contents.
  ASSERT_TRUE(WriteCaseFiles(BuiltInCaseTable(), dir_, &kept).empty());
  EXPECT_EQ(kept.size(), 3u);
  fs::remove(dir_ / "OLL" / "OLL.txt");
  fs::remove(dir_ / "PLL" / "01.gif");
  kept.clear();
  ASSERT_TRUE(WriteCaseFiles(BuiltInCaseTable(), dir_, &kept).empty());
  EXPECT_EQ(kept, std::vector<std::string>{"OLL/03.bmp"});
  EXPECT_EQ(ReadAll(dir_ / "OLL" / "OLL.txt"), hints);
  EXPECT_EQ(ReadAll(dir_ / "PLL" / "01.gif"), picture);
}

// On a 5 by 3 image each row is 15 bytes, padded to 16, and the rows are stored bottom first.
TEST(EncodeBmpTest, PadsRowsAndStoresThemBottomUp) {
  Image image(5, 3, kPaper);
  image.FillRect(0, 0, 1, 1, kRed);    // top left
  image.FillRect(4, 2, 5, 3, kGreen);  // bottom right
  const std::string bmp = EncodeBmp(image);
  ASSERT_EQ(bmp.size(), 54u + 3 * 16);  // 15 bytes a row, padded to 16
  EXPECT_EQ(Le(bmp, 2, 4), bmp.size());
  // The image-size field holds the padded pixel bytes: 3 rows of 16 make 48.
  EXPECT_EQ(Le(bmp, 34, 4), 48u);
  // The first stored row is the bottom one (y = 2); pixel x = 4 sits 12 bytes in, followed by its
  // row's zero pad byte.
  EXPECT_EQ(bmp.substr(54 + 4 * 3, 4), std::string("\x4a\x9e\x00\x00", 4));
  // The third stored row is the top one, where x = 0 holds red, in blue, green, red byte order.
  EXPECT_EQ(bmp.substr(54 + 2 * 16, 3), std::string("\x28\x18\xc8", 3));
  EXPECT_EQ(bmp[54 + 2 * 16 + 15], '\0');
  EXPECT_TRUE(BmpPixel(bmp, 0, 0) == Palette()[kRed]);
  EXPECT_TRUE(BmpPixel(bmp, 4, 2) == Palette()[kGreen]);
}

}  // namespace
}  // namespace velquist::casegen
