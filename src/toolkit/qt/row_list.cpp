// The row list: a list view over a model that asks the logic for the text of
// each row only when the view shows it, so that a case with hundreds of
// thousands of times opens, scrolls and changes at once.
#include <QAbstractListModel>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QListView>
#include <QScrollBar>
#include <utility>

#include "toolkit/qt/controls.h"
#include "toolkit/qt/qt_text.h"

namespace velquist {

namespace {

class RowModel : public QAbstractListModel {
 public:
  explicit RowModel(QObject* parent) : QAbstractListModel(parent) {}
  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : count_;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !row_ || index.row() < 0 ||
        index.row() >= count_)
      return {};
    return ToQString(row_(index.row()));
  }
  void Set(int count, std::function<Text(int)> row) {
    beginResetModel();
    count_ = std::max(0, count);
    row_ = std::move(row);
    endResetModel();
  }
  int count() const { return count_; }
  Text Row(int i) const {
    return row_ && i >= 0 && i < count_ ? row_(i) : Text();
  }

 private:
  int count_ = 0;
  std::function<Text(int)> row_;
};

using Dispatch = std::function<CharResult(EventKind, int, const InputEvent&)>;

class RowListView : public QListView {
 public:
  RowListView(QWidget* parent, Dispatch dispatch)
      : QListView(parent),
        // A child, so it outlives the view's own tear-down.
        model_(new RowModel(this)),
        dispatch_(std::move(dispatch)) {
    setModel(model_);
    // Every row is one line of the same height: the view then never
    // measures the rows it does not show.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::StrongFocus);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now, const QModelIndex&) {
              if (quiet_ || !now.isValid()) return;
              dispatch_(EventKind::kClick, now.row(), {});
            });
  }
  RowModel& model() { return *model_; }
  int Selected() const {
    const QModelIndex i = currentIndex();
    return i.isValid() && selectionModel()->isSelected(i) ? i.row() : -1;
  }
  // Selects a row without an event.
  void Select(int row, bool scroll) {
    quiet_ = true;
    if (row >= 0 && row < model_->count()) {
      const QModelIndex i = model_->index(row);
      selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
      if (scroll) scrollTo(i);
    } else {
      selectionModel()->clear();
    }
    quiet_ = false;
  }
  void SetRows(int count, std::function<Text(int)> row) {
    const int selected = Selected();
    const int top = verticalScrollBar()->value();
    quiet_ = true;
    model_->Set(count, std::move(row));
    quiet_ = false;
    verticalScrollBar()->setValue(top);
    Select(selected < model_->count() ? selected : -1, false);
  }

 protected:
  // Tabbing in leaves the list as it was: no row is made current unseen,
  // so the first Down selects the first row, as on every toolkit.
  void focusInEvent(QFocusEvent* e) override {
    const bool had_current = currentIndex().isValid();
    quiet_ = !had_current;
    QListView::focusInEvent(e);
    if (!had_current && currentIndex().isValid() && Selected() < 0)
      selectionModel()->clearCurrentIndex();
    quiet_ = false;
  }
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Delete) {
      dispatch_(EventKind::kKeyDown, static_cast<int>(Key::kDelete),
                {InputDevice::kKeyboard, false, 0});
      e->accept();
      return;
    }
    QListView::keyPressEvent(e);
  }

 private:
  RowModel* model_;
  Dispatch dispatch_;
  bool quiet_ = false;
};

class RowListAccess : public ControlAccess {
 public:
  explicit RowListAccess(RowListView* v) : v_(v) {}
  int ListSelected() const override { return v_->Selected(); }
  Text ListItem(int index) const override { return v_->model().Row(index); }
  void ListSelect(int index) override { v_->Select(index, true); }
  void SetRows(int count, std::function<Text(int)> row) override {
    v_->SetRows(count, std::move(row));
  }

 private:
  RowListView* v_;
};

}  // namespace

BuiltControl MakeRowList(const ControlContext& c) {
  auto* v = new RowListView(c.parent, c.dispatch);
  return {v, nullptr, nullptr, std::make_unique<RowListAccess>(v)};
}

}  // namespace velquist
