// The Windows ini layout in GBK: "[section]" lines and "key=value" lines.
// Section and key names compare without regard to the case of ASCII letters
// and to blanks around them; values are taken exactly as they stand. Every
// line that is not written is kept as it was, in its place.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text.h"

namespace velquist {

// The longest value a read returns; longer values come back cut.
constexpr size_t kIniValueMax = 10239;

struct IniLines {
  // Without their line ends; CR LF and LF alone both end a line.
  std::vector<Bytes> lines;
  // The end of each line as the file had it ("\r\n", "\n", or "" for a last
  // line without one); a line without an entry here ends in CR LF.
  std::vector<Bytes> ends;
};

IniLines ParseIni(std::string_view bytes);
// Every line followed by its own line end: lines that were read keep theirs,
// new lines end in CR LF.
Bytes FormatIni(const IniLines& ini);

// Whether a text can stand in a line: no CR and no LF inside.
bool FitsOnOneLine(std::string_view text);

// The value of the first such key in the first such section, cut at a zero
// byte and at kIniValueMax bytes; nothing when the key is missing.
std::optional<Text> IniFind(const IniLines& ini, std::string_view section,
                            std::string_view key);
// Replaces the key's line in place, or appends the key after the last
// non-blank line of its section, or appends the section at the end. A
// section, key or value with a line break inside is refused (false, nothing
// changed): it would plant lines of its own in the file.
bool IniSet(IniLines& ini, std::string_view section, std::string_view key,
            std::string_view value);

// The file as ini lines; nothing when the file exists but cannot be read.
// A missing file gives no lines.
std::optional<IniLines> ReadIniFile(const std::string& path);
struct IniEntry {
  std::string_view section, key, value;
};
// Writes the keys into the file in one go, through a temporary file; a file
// that would not change is left alone. False, with the file untouched, when
// the file cannot be read or the write fails. An entry with a line break is
// not written (the key keeps its old line) and makes the result false.
bool WriteIniValues(const std::string& path,
                    const std::vector<IniEntry>& entries);

}  // namespace velquist
