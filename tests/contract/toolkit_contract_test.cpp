// The rules both toolkits keep, checked on each: the unit tests run on the
// in-memory toolkit and the program on the Qt one, so what the unit tests
// prove holds only where the two agree.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "toolkit/memory/memory_toolkit.h"
#include "toolkit/qt/qt_toolkit.h"

namespace velquist {
namespace {

// The window every rule is checked in.
WindowDef ContractWindow() {
  using K = ControlKind;
  WindowDef w;
  w.name = "ContractWindow";
  w.client_width = 400;
  w.client_height = 300;
  auto& c = w.controls;
  c.push_back(MakeControl("groupA", K::kGroupBox, "", 0, 0, 120, 80));
  c.push_back(MakeControl("a1", K::kRadio, "groupA", 8, 16, 100, 20, "A1"));
  c.push_back(MakeControl("a2", K::kRadio, "groupA", 8, 40, 100, 20, "A2"));
  c.push_back(MakeControl("groupB", K::kGroupBox, "", 0, 88, 120, 56));
  c.push_back(MakeControl("b1", K::kRadio, "groupB", 8, 16, 100, 20, "B1"));
  c.push_back(MakeControl("pages", K::kPages, "", 128, 0, 100, 100));
  for (const char* page : {"p0", "p1", "p2"})
    c.push_back(MakeControl(page, K::kPage, "pages", 0, 0, 100, 100));
  c.push_back(MakeControl("timer", K::kTimer, "", 0, 0, 0, 0));
  c.push_back(MakeControl("edit", K::kEdit, "", 240, 0, 120, 24));
  c.push_back(MakeControl("list", K::kListBox, "", 240, 32, 120, 100));
  c.push_back(MakeControl("button", K::kButton, "", 240, 140, 80, 24, "OK"));
  c.push_back(MakeControl("check", K::kCheckBox, "", 0, 152, 120, 24, "C"));
  c.push_back(MakeControl("first", K::kButton, "", 240, 172, 80, 24, "1"));
  c.push_back(MakeControl("second", K::kButton, "", 240, 200, 80, 24, "2"));
  w.space_buttons = {"first", "second"};
  return w;
}

// Drives one toolkit the way a user would.
struct MemoryDriver {
  MemoryToolkit tk;
  void Shown(WindowId) {}
  void Click(ControlId c) { tk.Click(c); }
  void Type(ControlId edit, const std::string& chars) { tk.Type(edit, chars); }
  void SelectRow(ControlId list, int row) { tk.ListSelect(list, row); }
  // Gives a running timer the chance to tick once.
  void LetTimersRun(ControlId timer) { tk.Tick(timer); }
  void TypeSpace() {
    tk.PressKey(' ');
    tk.ReleaseKey(' ');
  }
};

struct QtDriver {
  QtToolkit tk;
  void Shown(WindowId w) {
    QWidget* shell = tk.WindowWidget(w);
    QApplication::setActiveWindow(shell);
    ASSERT_TRUE(QTest::qWaitForWindowActive(shell));
  }
  // Near the left edge: a radio button takes clicks only on its circle and
  // caption, not on the empty rest of its box.
  void Click(ControlId c) {
    QWidget* w = tk.Widget(c);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
  }
  void Type(ControlId edit, const std::string& chars) {
    QTest::keyClicks(tk.Widget(edit), QString::fromLatin1(chars));
  }
  void SelectRow(ControlId list, int row) {
    qobject_cast<QListWidget*>(tk.Widget(list))->setCurrentRow(row);
  }
  void LetTimersRun(ControlId) { QTest::qWait(60); }
  // To the focused control, or to the window itself.
  void TypeSpace() {
    QWidget* to = QApplication::focusWidget();
    if (!to) to = QApplication::activeWindow();
    QTest::keyPress(to, Qt::Key_Space);
    QTest::keyRelease(to, Qt::Key_Space);
  }
};

template <class Driver>
class ToolkitContractTest : public ::testing::Test {
 protected:
  void Open(WindowHandlers h = {}) {
    window_ = d_.tk.OpenMainWindow(ContractWindow(), std::move(h));
    d_.Shown(window_);
  }
  ~ToolkitContractTest() override {
    if (window_ != kNoWindow) d_.tk.CloseWindow(window_);
  }
  ControlId C(const std::string& name) { return d_.tk.Find(window_, name); }

  Driver d_;
  WindowId window_ = kNoWindow;
};

using Toolkits = ::testing::Types<MemoryDriver, QtDriver>;
class ToolkitNames {
 public:
  template <class T>
  static std::string GetName(int) {
    return std::is_same_v<T, MemoryDriver> ? "Memory" : "Qt";
  }
};
TYPED_TEST_SUITE(ToolkitContractTest, Toolkits, ToolkitNames);

TYPED_TEST(ToolkitContractTest, RadioButtonsClearOnlyTheirOwnGroup) {
  this->Open();
  auto& tk = this->d_.tk;
  const ControlId a1 = this->C("a1"), a2 = this->C("a2"), b1 = this->C("b1");
  tk.SetChecked(b1, true);
  this->d_.Click(a1);
  EXPECT_TRUE(tk.IsChecked(a1));
  EXPECT_TRUE(tk.IsChecked(b1));
  tk.SetChecked(a2, true);
  EXPECT_FALSE(tk.IsChecked(a1));
  EXPECT_TRUE(tk.IsChecked(a2));
  EXPECT_TRUE(tk.IsChecked(b1));
  this->d_.Click(a1);
  EXPECT_TRUE(tk.IsChecked(a1));
  EXPECT_FALSE(tk.IsChecked(a2));
}

TYPED_TEST(ToolkitContractTest, PagesAreClampedToThePageCount) {
  this->Open();
  auto& tk = this->d_.tk;
  const ControlId pages = this->C("pages");
  EXPECT_EQ(tk.GetPage(pages), 0);
  for (auto [asked, shown] : std::vector<std::pair<int, int>>{
           {2, 2}, {1, 1}, {3, 2}, {99, 2}, {-1, 0}}) {
    tk.SetPage(pages, asked);
    EXPECT_EQ(tk.GetPage(pages), shown) << "asked for page " << asked;
  }
}

TYPED_TEST(ToolkitContractTest, TimersStopWhenTheirWindowCloses) {
  int ticks = 0;
  WindowHandlers h;
  h.Bind("timer", EventKind::kTimer, [&ticks] { ++ticks; });
  this->Open(std::move(h));
  auto& tk = this->d_.tk;
  const ControlId timer = this->C("timer");
  tk.SetTimerPeriod(timer, 10);
  EXPECT_EQ(tk.GetTimerPeriod(timer), 10);
  this->d_.LetTimersRun(timer);
  EXPECT_GT(ticks, 0);
  tk.CloseWindow(this->window_);
  this->window_ = kNoWindow;
  EXPECT_EQ(tk.GetTimerPeriod(timer), 0);
  const int before = ticks;
  this->d_.LetTimersRun(timer);
  EXPECT_EQ(ticks, before);
}

TYPED_TEST(ToolkitContractTest, CharacterFilterDropsAndReplaces) {
  WindowHandlers h;
  std::string seen;
  h.BindChar("edit", [&seen](int code) {
    seen += static_cast<char>(code);
    if (code == '-') return CharResult::Drop();
    if (code == 'a') return CharResult::Replace('b');
    return CharResult::Pass();
  });
  this->Open(std::move(h));
  const ControlId edit = this->C("edit");
  this->d_.tk.SetFocus(edit);
  this->d_.Type(edit, "1-a2");
  EXPECT_EQ(seen, "1-a2");
  EXPECT_EQ(this->d_.tk.GetText(edit), "1b2");
}

TYPED_TEST(ToolkitContractTest, ListSelection) {
  this->Open();
  auto& tk = this->d_.tk;
  const ControlId list = this->C("list");
  for (const char* item : {"one", "two", "three"}) tk.ListAdd(list, item);
  EXPECT_EQ(tk.ListSelected(list), -1);
  this->d_.SelectRow(list, 1);
  EXPECT_EQ(tk.ListSelected(list), 1);
  EXPECT_EQ(tk.ListItem(list, 1), "two");
  EXPECT_EQ(tk.ListItem(list, 3), "");
  EXPECT_EQ(tk.ListItem(list, -1), "");
}

TYPED_TEST(ToolkitContractTest, FocusGoesWhereItIsSetAndToAClickedButton) {
  this->Open();
  auto& tk = this->d_.tk;
  const ControlId edit = this->C("edit"), button = this->C("button");
  tk.SetFocus(edit);
  EXPECT_EQ(tk.Focus(), edit);
  this->d_.Click(button);
  EXPECT_EQ(tk.Focus(), button);
  tk.SetFocus(edit);
  EXPECT_EQ(tk.Focus(), edit);
}

// Space works the window's space buttons from any control: the first one
// enabled, or the one that has the focus; never the focused check box or
// another button.
TYPED_TEST(ToolkitContractTest, SpaceWorksTheSpaceButtonsFromAnywhere) {
  std::vector<std::string> clicks;
  WindowHandlers h;
  for (const char* name : {"first", "second", "button", "check", "a1"})
    h.Bind(name, EventKind::kClick,
           [&clicks, name] { clicks.push_back(name); });
  this->Open(std::move(h));
  auto& tk = this->d_.tk;
  const ControlId check = this->C("check");
  tk.SetFocus(this->C("edit"));
  this->d_.TypeSpace();
  tk.SetFocus(check);
  this->d_.TypeSpace();
  EXPECT_FALSE(tk.IsChecked(check));
  tk.SetFocus(this->C("a1"));
  this->d_.TypeSpace();
  tk.SetFocus(this->C("button"));
  this->d_.TypeSpace();
  EXPECT_EQ(clicks,
            (std::vector<std::string>{"first", "first", "first", "first"}));
  EXPECT_FALSE(tk.IsChecked(this->C("a1")));
  // The focus stays where it was.
  EXPECT_EQ(tk.Focus(), this->C("button"));
  clicks.clear();
  tk.SetEnabled(this->C("first"), false);
  tk.SetFocus(this->C("edit"));
  this->d_.TypeSpace();
  tk.SetFocus(this->C("second"));
  this->d_.TypeSpace();
  tk.SetEnabled(this->C("second"), false);
  tk.SetFocus(check);
  this->d_.TypeSpace();
  EXPECT_EQ(clicks, (std::vector<std::string>{"second", "second"}));
  EXPECT_FALSE(tk.IsChecked(check));
}

TYPED_TEST(ToolkitContractTest, WorkAreaHoldsTheWindow) {
  this->Open();
  auto& tk = this->d_.tk;
  const Rect area = tk.WorkArea(this->window_);
  EXPECT_GT(area.width, 0);
  EXPECT_GT(area.height, 0);
}

}  // namespace
}  // namespace velquist
