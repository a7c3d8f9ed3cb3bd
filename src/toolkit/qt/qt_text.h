// Texts between the program's GBK bytes and Qt's strings.
#pragma once

#include <QString>

#include "core/text.h"

namespace velquist {

QString ToQString(const Text& gbk);
Text FromQString(const QString& s);

}  // namespace velquist
