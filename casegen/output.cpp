/*
 * Builds every case file in memory from the verified table, then writes each into the program
 * directory unless that would overwrite a file edited by hand. A record file in the directory maps
 * each relative path to the hash of the bytes last written there. ReadRecord loads it,
 * WriteCaseFiles checks and updates it file by file, and WriteRecord rewrites it whole at the end.
 */
#include "output.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <utility>

#include "model.h"
#include "pictures.h"
#include "verify.h"

namespace velquist::casegen {
namespace {

// U+FF1A FULLWIDTH COLON in GBK; the only character outside ASCII.
constexpr std::string_view kGbkColon = "\xA3\xBA";

// Returns nullopt only when the file cannot be opened, so a missing file and an empty one stay
// distinct.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(file), {});
}

using Record = std::map<std::string, std::string>;  // relative path -> hash

Record ReadRecord(const std::filesystem::path& dir) {
  Record record;
  // A missing record reads as empty, so every existing file whose bytes differ from the new ones
  // is then kept.
  std::istringstream lines(ReadFile(dir / kRecordName).value_or(""));
  std::string name, hash;
  while (lines >> name >> hash) record[name] = hash;
  return record;
}

bool WriteRecord(const std::filesystem::path& dir, const Record& record) {
  std::string text;
  for (const auto& [name, hash] : record) text += name + " " + hash + "\n";
  std::ofstream file(dir / kRecordName, std::ios::binary | std::ios::trunc);
  file << text;
  file.close();
  return static_cast<bool>(file);
}

}  // namespace

// FNV-1a, 64 bits: enough to tell an edited file from the one we wrote.
std::string ContentHash(const std::string& bytes) {
  uint64_t h = 0xcbf29ce484222325ULL;
  for (unsigned char ch : bytes) {
    h ^= ch;
    h *= 0x100000001b3ULL;
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx",
                static_cast<unsigned long long>(h));
  return text;
}

std::string CaseFileStem(int number) {
  char stem[8];
  // Two digits with a leading zero: 7 gives "07", 57 stays "57".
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
                                        const std::filesystem::path& dir,
                                        std::vector<std::string>* kept) {
  // Verified here too, so any caller gets errors rather than files from a bad table.
  std::vector<std::string> errors = VerifyCaseTable(table);
  if (!errors.empty()) return errors;

  // Paths below `dir`, with '/' on every system.
  std::vector<std::pair<std::string, std::string>> files;
  for (const CaseEntry& e : table.oll) {
    Image picture = DrawOllPicture(CaseOf(ParseAlgorithm(e.algorithm).moves));
    files.emplace_back("OLL/" + CaseFileStem(e.number) + ".bmp",
                       EncodeBmp(picture));
  }
  files.emplace_back("OLL/OLL.txt", HintFile(table, CaseSet::kOll));
  for (const CaseEntry& e : table.pll) {
    Image picture = DrawPllPicture(CaseOf(ParseAlgorithm(e.algorithm).moves));
    std::optional<std::string> gif = EncodeGif(picture);
    // A failed encoding is noted and the loop goes on, so every failure is reported together and
    // nothing touches the disk unless all files were built.
    if (!gif) {
      errors.push_back("PLL " + std::to_string(e.number) +
                       ": GIF encoding failed");
      continue;
    }
    files.emplace_back("PLL/" + CaseFileStem(e.number) + ".gif",
                       std::move(*gif));
  }
  files.emplace_back("PLL/PLL.txt", HintFile(table, CaseSet::kPll));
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
  Record record = ReadRecord(dir);
  for (const auto& [name, bytes] : files) {
    const std::filesystem::path path = dir / name;
    const std::optional<std::string> current = ReadFile(path);
    // A differing file is kept when the record has no entry for it or its hash is not that of the
    // current bytes; only a file still holding what was last written gets replaced.
    if (current && *current != bytes) {
      auto written = record.find(name);
      if (written == record.end() || written->second != ContentHash(*current)) {
        if (kept) kept->push_back(name);
        continue;
      }
    }
    // Identical bytes are not rewritten, but their hash is still recorded below.
    if (!current || *current != bytes) {
      std::ofstream file(path, std::ios::binary | std::ios::trunc);
      file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      file.close();
      if (!file) {
        errors.push_back("cannot write " + path.string());
        // With its contents now unknown the entry is dropped, so a differing file there is kept on
        // the next run.
        record.erase(name);
        continue;
      }
    }
    record[name] = ContentHash(bytes);
  }
  // The record is written even after per-file errors, so the files that did get written are known
  // next time.
  if (!WriteRecord(dir, record))
    errors.push_back("cannot write " + (dir / kRecordName).string());
  return errors;
}

}  // namespace velquist::casegen
