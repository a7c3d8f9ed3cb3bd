// Every caption a window shows fits its control, measured with the font the
// control really has (wrapped where the control wraps). Run once per font
// set and locale by the build (tests/widget/with_fonts.sh), so the faces
// fontconfig picks on a Chinese desktop are the ones measured.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <string>
#include <vector>

#include "app/all_windows.h"
#include "core/text.h"
#include "qt_fixture.h"
#include "toolkit/qt/big_text_label.h"
#include "toolkit/qt/qt_text.h"
#include "toolkit/qt/wrap_check_box.h"
#include "ui/control_names.h"

namespace velquist {
namespace {

// What does not fit in one control, or nothing.
std::string Overflow(QWidget* w) {
  const QSize room = w->size();
  auto too_big = [&](QSize need, const QString& text) {
    if (need.width() <= room.width() && need.height() <= room.height())
      return std::string();
    return "needs " + std::to_string(need.width()) + "x" +
           std::to_string(need.height()) + " for \"" + text.toStdString() +
           "\"";
  };
  if (auto* c = dynamic_cast<WrapCheckBox*>(w)) {
    const int h = c->label->heightForWidth(c->label->width());
    return too_big({0, h}, c->label->text());
  }
  if (auto* big = dynamic_cast<BigTextLabel*>(w)) {
    // Digits drawn with their ink centred.
    const QFontMetrics fm(big->font());
    return too_big({fm.horizontalAdvance(big->Text()),
                    fm.tightBoundingRect(big->Text()).height()},
                   big->Text());
  }
  if (auto* l = qobject_cast<QLabel*>(w)) {
    if (l->text().isEmpty()) return {};
    if (l->wordWrap())
      return too_big({0, l->heightForWidth(room.width())}, l->text());
    return too_big(l->sizeHint(), l->text());
  }
  if (auto* b = qobject_cast<QPushButton*>(w)) {
    // The style's bevel takes a few pixels on each side.
    const QFontMetrics fm(b->font());
    return too_big({fm.horizontalAdvance(b->text()) + 8, fm.height() + 4},
                   b->text());
  }
  if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    // Check boxes and radio buttons: the mark, the gap and the caption's
    // ink, centred.
    const QFontMetrics fm(b->font());
    return b->text().isEmpty()
               ? std::string()
               : too_big({b->sizeHint().width(),
                          fm.tightBoundingRect(b->text()).height()},
                         b->text());
  }
  if (auto* g = qobject_cast<QGroupBox*>(w)) {
    const QFontMetrics fm(g->font());
    return too_big({fm.horizontalAdvance(g->title()) + 12, fm.height()},
                   g->title());
  }
  if (auto* c = qobject_cast<QComboBox*>(w)) {
    const QFontMetrics fm(c->font());
    std::string out;
    for (int i = 0; i < c->count() && out.empty(); ++i)
      out = too_big({fm.horizontalAdvance(c->itemText(i)) + 24, fm.height()},
                    c->itemText(i));
    return out;
  }
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    const QFontMetrics fm(e->font());
    return too_big({fm.horizontalAdvance(e->text()) + 6, fm.height() + 2},
                   e->text());
  }
  return {};
}

class TextFitTest : public testing::QtProgramTest {
 protected:
  // The overflows of every built control of a window, one per line.
  std::string Overflows(WindowId win, const WindowDef& def) {
    std::string out;
    int count = 0;
    for (const ControlDef& d : def.controls) {
      QWidget* w = tk_.Widget(tk_.Find(win, d.name));
      if (!w) continue;
      const std::string o = Overflow(w);
      if (o.empty()) continue;
      // The first few say enough; the tiles repeat one another.
      if (++count <= 4) out += def.name + "/" + d.name + ": " + o + "\n";
    }
    if (count > 4) out += "and " + std::to_string(count - 4) + " more\n";
    return out;
  }
};

TEST_F(TextFitTest, EveryCaptionOfEveryWindowFits) {
  // Both pages of tiles built, and a tile with the widest summary of a
  // long practice.
  const ControlId pages = tk_.Find(p_->main_window, names::kPages);
  tk_.SetPage(pages, 1);
  tk_.SetPage(pages, 0);
  tk_.SetText(tk_.Find(p_->main_window, names::kTileLabelPrefix + "OLL01"),
              Gbk("出现次数：9999\r\n平均成绩：888.88\r\n最快成绩：888.88"));
  QApplication::processEvents();
  const std::vector<WindowDef> defs = AllWindowDefs();
  EXPECT_EQ(Overflows(p_->main_window, defs.front()), "");
  for (size_t i = 1; i < defs.size(); ++i) {
    const WindowId w = tk_.OpenWindow(defs[i], {}, p_->main_window);
    QApplication::processEvents();
    EXPECT_EQ(Overflows(w, defs[i]), "");
    tk_.CloseWindow(w);
  }
}

}  // namespace
}  // namespace velquist
