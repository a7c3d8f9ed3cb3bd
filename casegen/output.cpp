#include "output.h"

#include <cstdio>
#include <fstream>
#include <optional>
#include <utility>

#include "last_layer.h"
#include "pictures.h"
#include "verify.h"

namespace velquist::casegen {
namespace {

// U+FF1A FULLWIDTH COLON in GBK; the only character outside ASCII.
constexpr std::string_view kGbkColon = "\xA3\xBA";

}  // namespace

std::string CaseFileStem(int number) {
  char stem[8];
  std::snprintf(stem, sizeof stem, "%02d", number);
  return stem;
}

std::string HintFile(const CaseTable& table, CaseSet set) {
  std::string out;
  for (const CaseEntry& e : set == CaseSet::kOll ? table.oll : table.pll) {
    if (set == CaseSet::kPll) {
      out += e.name;
      out += kGbkColon;
    }
    out += e.algorithm;
    out += "\r\n";
  }
  return out;
}

std::vector<std::string> WriteCaseFiles(const CaseTable& table,
                                        const std::filesystem::path& dir) {
  std::vector<std::string> errors = VerifyCaseTable(table);
  if (!errors.empty()) return errors;

  std::vector<std::pair<std::filesystem::path, std::string>> files;
  for (const CaseEntry& e : table.oll) {
    Image picture = DrawOllPicture(CaseOf(ParseAlgorithm(e.algorithm).moves));
    files.emplace_back(dir / "OLL" / (CaseFileStem(e.number) + ".bmp"),
                       EncodeBmp(picture));
  }
  files.emplace_back(dir / "OLL" / "OLL.txt", HintFile(table, CaseSet::kOll));
  for (const CaseEntry& e : table.pll) {
    Image picture = DrawPllPicture(CaseOf(ParseAlgorithm(e.algorithm).moves));
    std::optional<std::string> gif = EncodeGif(picture);
    if (!gif) {
      errors.push_back("PLL " + std::to_string(e.number) +
                       ": GIF encoding failed");
      continue;
    }
    files.emplace_back(dir / "PLL" / (CaseFileStem(e.number) + ".gif"),
                       std::move(*gif));
  }
  files.emplace_back(dir / "PLL" / "PLL.txt", HintFile(table, CaseSet::kPll));
  if (!errors.empty()) return errors;

  for (const char* sub : {"OLL", "PLL"}) {
    std::error_code ec;
    std::filesystem::create_directories(dir / sub, ec);
    if (ec) {
      errors.push_back("cannot create " + (dir / sub).string() + ": " +
                       ec.message());
      return errors;
    }
  }
  for (const auto& [path, bytes] : files) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) errors.push_back("cannot write " + path.string());
  }
  return errors;
}

}  // namespace velquist::casegen
