// Page stacks, their pages, panels and picture boxes.
#include <QStackedWidget>
#include <algorithm>

#include "toolkit/qt/controls.h"
#include "toolkit/qt/picture_box.h"
#include "toolkit/qt/qt_colours.h"

namespace velquist {

namespace {

// Lets the shared interface read and switch a stack's page; pages out of range are clamped, and an
// empty stack ignores the request.
class PagesAccess : public ControlAccess {
 public:
  explicit PagesAccess(QStackedWidget* s) : s_(s) {}
  int GetPage() const override { return s_->currentIndex(); }
  void SetPage(int page) override {
    if (s_->count() == 0) return;
    // With 3 pages, SetPage(7) shows page 2 and SetPage(-1) shows page 0.
    s_->setCurrentIndex(std::clamp(page, 0, s_->count() - 1));
  }

 private:
  QStackedWidget* s_;
};

// Passes picture changes, the picture query and quarter turns on to the box.
class PictureAccess : public ControlAccess {
 public:
  explicit PictureAccess(PictureBox* box) : box_(box) {}
  void PictureChanged() override { box_->Changed(); }
  bool ShowsPicture() override { return box_->ShowsPicture(); }
  void SetPictureTurn(int quarter_turns) override {
    box_->SetTurn(quarter_turns);
  }

 private:
  PictureBox* box_;
};

}  // namespace

BuiltControl MakePages(const ControlContext& c) {
  auto* s = new QStackedWidget(c.parent);
  SetColours(s, c.def.text_colour, c.def.background);
  return {s, nullptr, nullptr, std::make_unique<PagesAccess>(s)};
}

BuiltControl MakePage(const ControlContext& c) {
  // The page is created without a parent so that a stack can add it as one of its pages; under any
  // other parent it becomes a plain child widget.
  auto* page = new QWidget();
  SetColours(page, c.def.text_colour, c.def.background);
  if (auto* s = qobject_cast<QStackedWidget*>(c.parent))
    s->addWidget(page);
  else
    page->setParent(c.parent);
  // Pages and panels get no access object, only the widget.
  return {page, nullptr, nullptr, nullptr};
}

BuiltControl MakePanel(const ControlContext& c) {
  auto* w = new QWidget(c.parent);
  SetColours(w, c.def.text_colour, c.def.background);
  return {w, nullptr, nullptr, nullptr};
}

BuiltControl MakePicture(const ControlContext& c) {
  // The box receives the context's picture along with its parent.
  auto* box = new PictureBox(c.parent, c.picture);
  SetColours(box, c.def.text_colour, c.def.background);
  return {box, nullptr, nullptr, std::make_unique<PictureAccess>(box)};
}

}  // namespace velquist
