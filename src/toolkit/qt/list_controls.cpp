// Lists, drop-down lists, scroll bars and charts.
#include <QComboBox>
#include <QListWidget>
#include <QScrollBar>

#include "toolkit/qt/chart_widget.h"
#include "toolkit/qt/controls.h"
#include "toolkit/qt/qt_text.h"

namespace velquist {

namespace {

class ListBoxAccess : public ControlAccess {
 public:
  explicit ListBoxAccess(QListWidget* l) : l_(l) {}
  void ListAdd(const QString& item) override { l_->addItem(item); }
  int ListSelected() const override {
    // Qt keeps a current row even when nothing is selected, so an empty selection is checked first
    // and reported as -1.
    if (l_->selectedItems().isEmpty()) return -1;
    return l_->currentRow();
  }
  Text ListItem(int index) const override {
    // Any index out of range, negative ones included, gives an empty text instead of reaching for
    // an item that is not there.
    if (index < 0 || index >= l_->count()) return Text();
    return FromQString(l_->item(index)->text());
  }
  void ListSelect(int index) override {
    // An index outside the rows clears the selection rather than moving the current row.
    if (index >= 0 && index < l_->count())
      l_->setCurrentRow(index);
    else
      l_->clearSelection();
  }

 private:
  QListWidget* l_;
};

class ComboBoxAccess : public ControlAccess {
 public:
  explicit ComboBoxAccess(QComboBox* b) : b_(b) {}
  void ListAdd(const QString& item) override { b_->addItem(item); }
  // QComboBox reports -1 when it has no current item, the same answer as the list box gives for
  // none.
  int ListSelected() const override { return b_->currentIndex(); }
  Text ListItem(int index) const override {
    return index < 0 || index >= b_->count() ? Text()
                                             : FromQString(b_->itemText(index));
  }
  void ListSelect(int index) override {
    // An index at or past the end becomes -1, so the box shows no choice.
    b_->setCurrentIndex(index < b_->count() ? index : -1);
  }
  // Item by item when the count stays, so an open drop-down stays open.
  void SetRows(int count, std::function<Text(int)> row) override {
    const int selected = b_->currentIndex();
    if (count != b_->count()) {
      b_->clear();
      for (int i = 0; i < count; ++i) b_->addItem(ToQString(row(i)));
      // The earlier choice is restored only if it still exists: with 3 new rows a choice of 4
      // becomes -1, and a choice of 1 stays 1.
      b_->setCurrentIndex(selected < count ? selected : -1);
      return;
    }
    // With the count unchanged, only texts that differ are replaced, so the current index is not
    // touched.
    for (int i = 0; i < count; ++i) {
      const QString text = ToQString(row(i));
      if (b_->itemText(i) != text) b_->setItemText(i, text);
    }
  }

 private:
  QComboBox* b_;
};

class ScrollAccess : public ControlAccess {
 public:
  explicit ScrollAccess(QScrollBar* s) : s_(s) {}
  int GetScrollPos() const override { return s_->value(); }
  void SetScrollPos(int pos) override { s_->setValue(pos); }

 private:
  QScrollBar* s_;
};

class ChartAccess : public ControlAccess {
 public:
  explicit ChartAccess(ChartWidget* chart) : chart_(chart) {}
  void SetChart(const ChartData& data) override { chart_->SetData(data); }

 private:
  ChartWidget* chart_;
};

}  // namespace

BuiltControl MakeListBox(const ControlContext& c) {
  auto* l = new QListWidget(c.parent);
  return {l, nullptr, nullptr, std::make_unique<ListBoxAccess>(l)};
}

BuiltControl MakeComboBox(const ControlContext& c) {
  auto* box = new QComboBox(c.parent);
  // Only a pick by the user is an event, not a selection by the logic.
  QObject::connect(box, &QComboBox::activated,
                   [dispatch = c.dispatch](int index) {
                     // The picked index goes out as the event's argument, with a default input
                     // description.
                     dispatch(EventKind::kClick, index, {});
                   });
  return {box, nullptr, nullptr, std::make_unique<ComboBoxAccess>(box)};
}

BuiltControl MakeVScroll(const ControlContext& c) {
  const ControlDef& d = c.def;
  auto* s = new QScrollBar(Qt::Vertical, c.parent);
  s->setRange(d.min, d.max);
  s->setSingleStep(d.line_step);
  s->setPageStep(d.page_step);
  // With tracking on, each position during a drag emits valueChanged, not just the final one at
  // release.
  s->setTracking(true);
  // valueChanged also fires when SetScrollPos moves the bar from the logic, so a move made by the
  // program is dispatched too, unlike the combo box.
  QObject::connect(
      s, &QScrollBar::valueChanged,
      [dispatch = c.dispatch](int v) { dispatch(EventKind::kScroll, v, {}); });
  return {s, nullptr, nullptr, std::make_unique<ScrollAccess>(s)};
}

BuiltControl MakeChart(const ControlContext& c) {
  auto* chart = new ChartWidget(c.parent);
  // The x of the click is the argument, marked as mouse input with no timestamp (false, 0).
  chart->on_click = [dispatch = c.dispatch](int x) {
    dispatch(EventKind::kClick, x, {InputDevice::kMouse, false, 0});
  };
  return {chart, nullptr, nullptr, std::make_unique<ChartAccess>(chart)};
}

}  // namespace velquist
