#include "storage/ini_file.h"

#include <filesystem>
#include <system_error>

#include "core/files.h"
#include "core/replace_file.h"

namespace velquist {

namespace fs = std::filesystem;

namespace {

std::string_view TrimBlanks(std::string_view s) {
  // Blanks are never the second byte of a double-byte character.
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
    s.remove_suffix(1);
  return s;
}

unsigned char FoldAscii(unsigned char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c;
}

// Case-insensitive for ASCII letters only: the second byte of a double-byte
// character may look like a letter and must match exactly.
bool SameName(std::string_view a, std::string_view b) {
  a = TrimBlanks(a);
  b = TrimBlanks(b);
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[i]);
    if (x >= 0x80) {
      if (x != y) return false;
      if (i + 1 < a.size()) {
        ++i;
        if (a[i] != b[i]) return false;
      }
    } else if (FoldAscii(x) != FoldAscii(y)) {
      return false;
    }
  }
  return true;
}

// Position of `ch` at a character start, or npos.
size_t FindAtCharStart(std::string_view s, char ch) {
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == ch) return i;
    if (static_cast<unsigned char>(s[i]) >= 0x80) ++i;
  }
  return std::string_view::npos;
}

// The section name of a "[name]" line.
std::optional<std::string_view> SectionName(std::string_view line) {
  line = TrimBlanks(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  line.remove_prefix(1);
  const size_t close = FindAtCharStart(line, ']');
  if (close == std::string_view::npos) return std::nullopt;
  return line.substr(0, close);
}

bool IsSection(std::string_view line, std::string_view section) {
  const auto name = SectionName(line);
  return name && SameName(*name, section);
}

// Where the value of `key` starts in a "key=value" line, or npos.
size_t ValueStart(std::string_view line, std::string_view key) {
  const size_t eq = FindAtCharStart(line, '=');
  if (eq == std::string_view::npos || !SameName(line.substr(0, eq), key))
    return std::string_view::npos;
  return eq + 1;
}

// The lines [begin, end) of the first such section; begin is its header.
bool FindSection(const IniLines& ini, std::string_view section, size_t& begin,
                 size_t& end) {
  const auto& lines = ini.lines;
  for (begin = 0; begin < lines.size(); ++begin)
    if (IsSection(lines[begin], section)) break;
  if (begin == lines.size()) return false;
  for (end = begin + 1; end < lines.size(); ++end)
    if (SectionName(lines[end])) break;
  return true;
}

// The bytes of the file; none when something is there that cannot be read
// as a file (a folder, a file without read permission), empty when nothing
// is there.
std::optional<Bytes> ReadIfPresent(const std::string& path) {
  Bytes data;
  if (FileExists(path)) {
    if (ReadWholeFile(path, data, kSettingsFileMax)) return data;
    return std::nullopt;
  }
  std::error_code ec;
  if (fs::exists(NativePath(path), ec) || ec) return std::nullopt;
  return data;
}

}  // namespace

IniLines ParseIni(std::string_view bytes) {
  IniLines ini;
  while (!bytes.empty()) {
    const size_t lf = bytes.find('\n');
    std::string_view line = bytes.substr(0, lf);
    std::string_view end = lf == std::string_view::npos ? "" : "\n";
    if (!end.empty() && !line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
      end = "\r\n";
    }
    ini.lines.emplace_back(line);
    ini.ends.emplace_back(end);
    if (lf == std::string_view::npos) break;
    bytes.remove_prefix(lf + 1);
  }
  return ini;
}

Bytes FormatIni(const IniLines& ini) {
  Bytes out;
  const size_t count = ini.lines.size();
  for (size_t i = 0; i < count; ++i) {
    out += ini.lines[i];
    const bool known = i < ini.ends.size();
    // A last line without a line end stays so; once a line follows it, it
    // needs one.
    if (known && (!ini.ends[i].empty() || i + 1 == count))
      out += ini.ends[i];
    else
      out += "\r\n";
  }
  return out;
}

bool FitsOnOneLine(std::string_view text) {
  return text.find_first_of("\r\n") == std::string_view::npos;
}

std::optional<Text> IniFind(const IniLines& ini, std::string_view section,
                            std::string_view key) {
  size_t begin, end;
  if (!FindSection(ini, section, begin, end)) return std::nullopt;
  for (size_t i = begin + 1; i < end; ++i) {
    const std::string_view line = ini.lines[i];
    const size_t start = ValueStart(line, key);
    if (start == std::string_view::npos) continue;
    Text value = BytesToText(line.substr(start));
    if (value.size() > kIniValueMax) value.resize(kIniValueMax);
    return value;
  }
  return std::nullopt;
}

bool IniSet(IniLines& ini, std::string_view section, std::string_view key,
            std::string_view value) {
  if (!FitsOnOneLine(section) || !FitsOnOneLine(key) || !FitsOnOneLine(value))
    return false;
  auto& lines = ini.lines;
  // Line ends stay beside their lines when lines are inserted.
  ini.ends.resize(lines.size(), "\r\n");
  size_t begin, end;
  if (!FindSection(ini, section, begin, end)) {
    lines.push_back("[" + std::string(section) + "]");
    ini.ends.push_back("\r\n");
    lines.push_back(std::string(key) + "=" + std::string(value));
    ini.ends.push_back("\r\n");
    return true;
  }
  size_t last_filled = begin;
  for (size_t i = begin + 1; i < end; ++i) {
    const size_t start = ValueStart(lines[i], key);
    if (start != std::string_view::npos) {
      // The key keeps its spelling and its line end.
      lines[i].replace(start, Bytes::npos, value);
      return true;
    }
    if (!TrimBlanks(lines[i]).empty()) last_filled = i;
  }
  // Blank lines that separate this section from the next stay below it.
  const auto at = static_cast<std::ptrdiff_t>(last_filled) + 1;
  lines.insert(lines.begin() + at, std::string(key) + "=" + std::string(value));
  ini.ends.insert(ini.ends.begin() + at, "\r\n");
  return true;
}

std::optional<IniLines> ReadIniFile(const std::string& path) {
  const std::optional<Bytes> data = ReadIfPresent(path);
  if (!data) return std::nullopt;
  return ParseIni(*data);
}

bool WriteIniValues(const std::string& path,
                    const std::vector<IniEntry>& entries) {
  const std::optional<Bytes> read = ReadIfPresent(path);
  // What cannot be read cannot be kept: better not write at all.
  if (!read) return false;
  const Bytes& old_data = *read;
  IniLines ini = ParseIni(old_data);
  bool all = true;
  for (const IniEntry& e : entries)
    if (!IniSet(ini, e.section, e.key, e.value)) all = false;
  const Bytes data = FormatIni(ini);
  // An unchanged file is not rewritten: most runs end with the same options.
  if (data == old_data) return all;
  return ReplaceFile(path, data) && all;
}

}  // namespace velquist
