// Writes the code page 936 tables that gbk_qt.cpp converts with, taken at
// build time from Qt's GBK converter (ICU's table for code page 936, the
// one Windows has). The program then needs no converter of its own at run
// time: opening ICU's costs a megabyte of pages and a millisecond at every
// start.
//   velquist-gbk-tablegen OUT.inc
//
// Every rule gbk_qt.cpp relies on is checked here, so a converter that
// behaves otherwise stops the build instead of changing a byte.
#include <QStringDecoder>
#include <QStringEncoder>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kFirstLead = 0x81, kLastLead = 0xFE;
constexpr int kFirstTrail = 0x40, kLastTrail = 0xFE;
constexpr int kTrails = kLastTrail - kFirstTrail + 1;
constexpr unsigned kUnmapped = 0, kIgnored = 0xFFFF;

[[noreturn]] void Fail(const char* what, unsigned code) {
  std::fprintf(stderr, "velquist-gbk-tablegen: %s (0x%X)\n", what, code);
  std::exit(1);
}

QString Decode(const QByteArray& bytes) {
  static QStringDecoder d("GBK", QStringConverter::Flag::Stateless);
  if (!d.isValid()) Fail("no GBK converter in Qt Core", 0);
  return d.decode(bytes);
}

QByteArray Encode(const QString& text) {
  static QStringEncoder e("GBK", QStringConverter::Flag::Stateless);
  return e.encode(text);
}

// Two-byte codes, lead by lead: the character, or 0 where the second byte
// is no second byte (then the lead alone is a bad byte and the second is
// read again on its own).
std::vector<unsigned> DecodeTable() {
  std::vector<unsigned> table;
  for (int lead = kFirstLead; lead <= kLastLead; ++lead) {
    for (int trail = kFirstTrail; trail <= kLastTrail; ++trail) {
      const char bytes[] = {static_cast<char>(lead), static_cast<char>(trail)};
      const QString s = Decode(QByteArray(bytes, 2));
      if (s.size() == 1) {
        table.push_back(s[0].unicode());
      } else if (s.size() == 2 && s[0].unicode() == 0xFFFD) {
        table.push_back(0);
      } else {
        Fail("a two-byte code decodes to something else", lead << 8 | trail);
      }
    }
  }
  return table;
}

unsigned EncodeOne(unsigned code_point) {
  const QByteArray b =
      Encode(QString(QChar(static_cast<char16_t>(code_point))));
  const auto byte = [&](int i) { return static_cast<unsigned char>(b[i]); };
  if (b.isEmpty()) return kIgnored;
  if (b.size() == 2) return byte(0) << 8 | byte(1);
  if (b.size() != 1)
    Fail("a character encodes to more than two bytes", code_point);
  return byte(0) == '?' ? kUnmapped : byte(0);
}

// The characters above U+FFFF that are dropped rather than written as '?'.
std::vector<std::pair<unsigned, unsigned>> IgnoredAboveBmp() {
  std::vector<std::pair<unsigned, unsigned>> ranges;
  for (char32_t c = 0x10000; c <= 0x10FFFF; ++c) {
    const QByteArray b = Encode(QString::fromUcs4(&c, 1));
    if (b == "?") continue;
    if (!b.isEmpty()) Fail("a character above U+FFFF has a code", c);
    if (!ranges.empty() && ranges.back().second + 1 == c)
      ranges.back().second = c;
    else
      ranges.push_back({c, c});
  }
  return ranges;
}

void CheckRules() {
  // A lead byte before a byte that cannot follow it, and at the end.
  if (Decode("\x81 ") != QStringLiteral(u"\uFFFD "))
    Fail("a lead byte before a space is not one bad character", 0x81);
  if (!Decode("\x81").isEmpty()) Fail("a lead byte at the end is kept", 0x81);
  // (Text read from UTF-8 never holds one; QString makes it U+FFFD.)
  for (unsigned c : {0xD800u, 0xDC00u})
    if (Encode(QChar(static_cast<char16_t>(c)) + QStringLiteral("a")) != "?a")
      Fail("a lone surrogate is not '?'", c);
}

void WriteArray(FILE* out, const char* declaration,
                const std::vector<unsigned>& values) {
  std::fprintf(out, "%s = {", declaration);
  for (size_t i = 0; i < values.size(); ++i)
    std::fprintf(out, "%s0x%X,", i % 12 ? "" : "\n", values[i]);
  std::fprintf(out, "\n};\n");
}

// The characters from U+0080 on, by blocks of 256: a block with a code or a
// dropped character gets a row of its own; all others are '?'.
void WriteEncodeTables(FILE* out) {
  std::vector<unsigned> block_of(256, 0), rows;
  for (unsigned block = 0; block < 256; ++block) {
    std::vector<unsigned> row(256, kUnmapped);
    bool any = false;
    for (unsigned low = 0; low < 256; ++low) {
      const unsigned c = block << 8 | low;
      if (c < 0x80 || (c >= 0xD800 && c < 0xE000)) continue;
      row[low] = EncodeOne(c);
      any = any || row[low] != kUnmapped;
    }
    if (!any) continue;
    rows.insert(rows.end(), row.begin(), row.end());
    block_of[block] = static_cast<unsigned>(rows.size() / 256);  // row + 1
  }
  WriteArray(out, "constexpr uint8_t kGbkEncodeBlock[256]", block_of);
  const std::string rows_name =
      "constexpr uint16_t kGbkEncodeRows[" + std::to_string(rows.size()) + "]";
  WriteArray(out, rows_name.c_str(), rows);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) Fail("usage: velquist-gbk-tablegen OUT.inc", 0);
  CheckRules();
  const std::string temporary = std::string(argv[1]) + ".new";
  FILE* out = std::fopen(temporary.c_str(), "w");
  if (!out) Fail("cannot write the output", 0);
  std::fprintf(out, "// Written at build time by velquist-gbk-tablegen.\n");
  const std::vector<unsigned> single = {
      static_cast<unsigned>(Decode("\x80")[0].unicode()),
      static_cast<unsigned>(Decode("\xFF")[0].unicode())};
  WriteArray(out, "constexpr uint16_t kGbkByte80AndFF[2]", single);
  std::fprintf(out,
               "constexpr int kGbkFirstLead = 0x%X, kGbkLastLead = 0x%X;\n",
               kFirstLead, kLastLead);
  std::fprintf(out, "constexpr int kGbkFirstTrail = 0x%X, kGbkTrails = %d;\n",
               kFirstTrail, kTrails);
  const std::string decode_name =
      "constexpr uint16_t kGbkDecode[" +
      std::to_string((kLastLead - kFirstLead + 1) * kTrails) + "]";
  WriteArray(out, decode_name.c_str(), DecodeTable());
  WriteEncodeTables(out);
  std::vector<unsigned> ignored = {0, 0};  // never a character above U+FFFF
  for (auto [first, last] : IgnoredAboveBmp()) {
    ignored.push_back(first);
    ignored.push_back(last);
  }
  const std::string ignored_name = "constexpr uint32_t kGbkIgnoredAboveBmp[" +
                                   std::to_string(ignored.size()) + "]";
  WriteArray(out, ignored_name.c_str(), ignored);
  if (std::fclose(out) != 0 || std::rename(temporary.c_str(), argv[1]) != 0)
    Fail("cannot write the output", 0);
  return 0;
}
