#include "toolkit/qt/qt_colours.h"

#include <QCheckBox>
#include <QPalette>
#include <QRadioButton>
#include <QWidget>

namespace velquist {

QColor ToQColor(Colour c) { return QColor(c.red, c.green, c.blue); }

void SetColours(QWidget* w, Colour text, std::optional<Colour> background) {
  // Black on the application's white needs no palette of its own; most of
  // the window's controls are that, and own palettes make start-up slower.
  if (text == colours::kBlack &&
      (!background || *background == colours::kWhite) &&
      !w->testAttribute(Qt::WA_SetPalette)) {
    // Check boxes and radio buttons fill with the button colour; they are
    // left transparent over their white parent instead.
    if (background && !qobject_cast<QCheckBox*>(w) &&
        !qobject_cast<QRadioButton*>(w))
      w->setAutoFillBackground(true);
    return;
  }
  QPalette pal = w->palette();
  pal.setColor(QPalette::WindowText, ToQColor(text));
  pal.setColor(QPalette::Text, ToQColor(text));
  pal.setColor(QPalette::ButtonText, ToQColor(text));
  if (background) {
    pal.setColor(QPalette::Window, ToQColor(*background));
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
      pal.setColor(QPalette::Button, ToQColor(*background));
    w->setAutoFillBackground(true);
  }
  w->setPalette(pal);
}

}  // namespace velquist
