#include "toolkit/qt/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>
#include <future>

#if VELQUIST_HAS_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace velquist {

namespace {

// The installed family of that name; font databases may add the foundry in
// brackets ("Nimbus Sans Narrow [urw]").
QString InstalledFamily(const QString& name) {
  const QStringList families = QFontDatabase::families();
  for (const QString& f : families)
    if (f.compare(name, Qt::CaseInsensitive) == 0) return f;
  for (const QString& f : families)
    if (f.startsWith(name + " [", Qt::CaseInsensitive)) return f;
  return QString();
}

// Faces the designed fonts fall back to when they are not installed: a bold
// condensed face for the time display, a FangSong or Song face otherwise.
QString StandIn(const std::string& face) {
  QStringList candidates = {QString::fromStdString(face)};
  if (face.find("Swis721") != std::string::npos)
    candidates << "Arial Narrow"
               << "Liberation Sans Narrow"
               // URW's OpenType copy opens in half the time of the Type 1
               // copy of the same face that Debian installs beside it.
               << "Nimbus Sans Narrow [UKWN]"
               << "Nimbus Sans Narrow"
               << "DejaVu Sans Condensed";
  else
    candidates << QString::fromUtf8("仿宋") << "FangSong"
               << "STFangsong"
               << "SimSun"
               << "AR PL UMing CN"
               << "Noto Serif CJK SC"
               << "WenQuanYi Micro Hei";
  for (const QString& c : candidates) {
    const QString found = InstalledFamily(c);
    if (!found.isEmpty()) return found;
  }
  return QString();
}

}  // namespace

QFont MakeFont(const FontDef& def) {
  QFont f = QApplication::font();
  if (!def.face.empty()) {
    const QString face = StandIn(def.face);
    if (!face.isEmpty()) f.setFamily(face);
    // The time display's face is a bold condensed one; keep that look.
    if (face != QString::fromStdString(def.face) &&
        def.face.find("Swis721") != std::string::npos)
      f.setBold(true);
    else
      f.setWeight(def.weight >= 700 ? QFont::Bold : QFont::Normal);
  }
  if (def.pixel_height > 0) f.setPixelSize(def.pixel_height);
  return f;
}

std::future<void> ReadFontConfigurationAhead() {
#if VELQUIST_HAS_FONTCONFIG
  // FcInit keeps the configuration it reads as the current one, which is
  // what Qt's font database takes when it first lists the fonts.
  return std::async(std::launch::async, [] { FcInit(); });
#else
  return {};
#endif
}

void UseInterfaceFont() {
  QFont f = QApplication::font();
  for (const char* face : {"Microsoft YaHei", "SimSun", "WenQuanYi Micro Hei",
                           "Noto Sans CJK SC", "Droid Sans Fallback"}) {
    const QString found = InstalledFamily(QString::fromUtf8(face));
    if (!found.isEmpty()) {
      f.setFamily(found);
      break;
    }
  }
  f.setPixelSize(11);
  QApplication::setFont(f);
}

}  // namespace velquist
