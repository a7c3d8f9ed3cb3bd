// The rules every toolkit keeps, as a typed suite that each toolkit's test
// program instantiates with its driver: the unit tests run on the in-memory
// toolkit and the program on a real one, so what the unit tests prove holds
// only where the two agree.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "temp_dir.h"
#include "toolkit/memory/memory_toolkit.h"

namespace velquist {
namespace contract {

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
  c.push_back(MakeControl("rows", K::kRowList, "", 0, 180, 120, 100));
  c.push_back(MakeControl("button", K::kButton, "", 240, 140, 80, 24, "OK"));
  c.push_back(MakeControl("picture", K::kPicture, "", 330, 170, 20, 20));
  c.push_back(MakeControl("check", K::kCheckBox, "", 0, 152, 120, 24, "C"));
  c.push_back(MakeControl("first", K::kButton, "", 240, 172, 80, 24, "1"));
  c.push_back(MakeControl("second", K::kButton, "", 240, 200, 80, 24, "2"));
  w.space_buttons = {"first", "second"};
  // A tile on a page not on view, which a toolkit may build late.
  c.push_back(MakeControl("tile", K::kPanel, "p1", 0, 0, 100, 100));
  c.back().built_when_shown = true;
  c.push_back(MakeControl("tileLabel", K::kLabel, "tile", 0, 0, 100, 20, "x"));
  c.push_back(
      MakeControl("tileCheck", K::kCheckBox, "tile", 0, 24, 100, 20, "不出现"));
  c.push_back(MakeControl("tilePicture", K::kPicture, "tile", 0, 48, 32, 32));
  return w;
}

// Drives one toolkit the way a user would.
struct MemoryDriver {
  MemoryToolkit tk;
  void Shown(WindowId) {}
  void Click(ControlId c) { tk.Click(c); }
  void Type(ControlId edit, const std::string& chars) { tk.Type(edit, chars); }
  void SelectRow(ControlId list, int row) { tk.ListSelect(list, row); }
  // A key pressed and released on a control that has the keyboard.
  void PressKey(ControlId c, Key key) {
    tk.SetFocus(c);
    tk.PressKey(static_cast<int>(key));
    tk.ReleaseKey(static_cast<int>(key));
  }
  // Gives a running timer the chance to tick once.
  void LetTimersRun(ControlId timer) { tk.Tick(timer); }
  bool Visible(ControlId) { return true; }
  void TypeSpace() {
    tk.PressKey(' ');
    tk.ReleaseKey(' ');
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

TYPED_TEST_SUITE_P(ToolkitContractTest);

TYPED_TEST_P(ToolkitContractTest, RadioButtonsClearOnlyTheirOwnGroup) {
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

TYPED_TEST_P(ToolkitContractTest, PagesAreClampedToThePageCount) {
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

TYPED_TEST_P(ToolkitContractTest, TimersStopWhenTheirWindowCloses) {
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

TYPED_TEST_P(ToolkitContractTest, CharacterFilterDropsAndReplaces) {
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

TYPED_TEST_P(ToolkitContractTest, ListSelection) {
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

// A row list takes its rows on demand: a long one asks only for the rows on
// view; it keeps a selection that is still a row, and tells the user's moves
// and the Delete key, not the program's own selection.
TYPED_TEST_P(ToolkitContractTest, RowListAsksForRowsOnViewAndTellsTheKeys) {
  std::vector<std::pair<EventKind, int>> events;
  WindowHandlers h;
  h.BindPick("rows", [&events](int row) {
    events.emplace_back(EventKind::kClick, row);
  });
  h.BindWithArg("rows", EventKind::kKeyDown, [&events](int key) {
    events.emplace_back(EventKind::kKeyDown, key);
  });
  this->Open(std::move(h));
  auto& tk = this->d_.tk;
  const ControlId rows = this->C("rows");
  int asked = 0;
  auto row = [&asked](int i) {
    ++asked;
    return "r" + std::to_string(i);
  };
  tk.SetRows(rows, 200000, row);
  this->d_.Shown(this->window_);
  EXPECT_LT(asked, 1000);
  EXPECT_EQ(tk.ListItem(rows, 199999), "r199999");
  EXPECT_EQ(tk.ListItem(rows, 200000), "");
  EXPECT_EQ(tk.ListItem(rows, -1), "");
  EXPECT_EQ(tk.ListSelected(rows), -1);
  tk.ListSelect(rows, 150000);
  EXPECT_EQ(tk.ListSelected(rows), 150000);
  tk.SetRows(rows, 150001, row);  // still a row: kept
  EXPECT_EQ(tk.ListSelected(rows), 150000);
  tk.SetRows(rows, 150000, row);  // gone
  EXPECT_EQ(tk.ListSelected(rows), -1);
  EXPECT_TRUE(events.empty());

  tk.SetRows(rows, 3, row);
  this->d_.PressKey(rows, Key::kDown);  // none selected: the first
  EXPECT_EQ(tk.ListSelected(rows), 0);
  this->d_.PressKey(rows, Key::kDown);
  EXPECT_EQ(tk.ListSelected(rows), 1);
  this->d_.PressKey(rows, Key::kDelete);
  this->d_.PressKey(rows, Key::kUp);
  EXPECT_EQ(tk.ListSelected(rows), 0);
  EXPECT_EQ(events, (std::vector<std::pair<EventKind, int>>{
                        {EventKind::kClick, 0},
                        {EventKind::kClick, 1},
                        {EventKind::kKeyDown, static_cast<int>(Key::kDelete)},
                        {EventKind::kClick, 0}}));
}

TYPED_TEST_P(ToolkitContractTest, FocusGoesWhereItIsSetAndToAClickedButton) {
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

// A turn is a number of clockwise quarter turns taken modulo 4, and it
// stays with the box when the picture changes.
TYPED_TEST_P(ToolkitContractTest, PictureTurnIsKeptModuloFour) {
  this->Open();
  auto& tk = this->d_.tk;
  const ControlId picture = this->C("picture");
  EXPECT_EQ(tk.GetPictureTurn(picture), 0);
  for (auto [asked, kept] : std::vector<std::pair<int, int>>{
           {1, 1}, {3, 3}, {4, 0}, {6, 2}, {-1, 3}}) {
    tk.SetPictureTurn(picture, asked);
    EXPECT_EQ(tk.GetPictureTurn(picture), kept) << "asked for " << asked;
  }
  tk.SetPicture(picture, "other bytes");
  EXPECT_EQ(tk.GetPictureTurn(picture), 3);
}

// A picture from a file is read when it is wanted, not when it is set;
// bytes set afterwards replace the file.
TYPED_TEST_P(ToolkitContractTest, PictureFromAFileIsReadWhenWanted) {
  this->Open();
  auto& tk = this->d_.tk;
  testing::TempDir dir;
  const std::string path = (dir.path() / "01.gif").string();
  const ControlId box = this->C("tilePicture");
  tk.SetPictureFile(box, path);
  EXPECT_TRUE(tk.GetPicture(box).empty()) << "no file yet";
  testing::WriteFile(path, "GIF89a-not-really");
  EXPECT_EQ(tk.GetPicture(box), "GIF89a-not-really");
  tk.SetPicture(box, "other");
  testing::WriteFile(path, "changed");
  EXPECT_EQ(tk.GetPicture(box), "other");
}

// What the program sets on controls built late is there, shown and
// clickable, once their page is on view.
TYPED_TEST_P(ToolkitContractTest, LateControlsShowWhatWasSetBefore) {
  int clicks = 0;
  WindowHandlers h;
  h.Bind("tileCheck", EventKind::kClick, [&clicks] { ++clicks; });
  this->Open(std::move(h));
  auto& tk = this->d_.tk;
  const ControlId label = this->C("tileLabel"), check = this->C("tileCheck");
  EXPECT_EQ(tk.GetText(label), "x");
  EXPECT_EQ(tk.GetRect(label), (Rect{0, 0, 100, 20}));
  tk.SetText(label, "y");
  tk.SetChecked(check, true);
  tk.SetToolTip(this->C("tilePicture"), "tip");
  tk.SetDimmed(this->C("tilePicture"), true);
  EXPECT_TRUE(tk.IsChecked(check));
  tk.SetPage(this->C("pages"), 1);
  EXPECT_EQ(tk.GetText(label), "y");
  EXPECT_TRUE(tk.IsChecked(check));
  EXPECT_EQ(tk.GetText(check), Gbk("不出现"));
  EXPECT_TRUE(this->d_.Visible(label));
  this->d_.Click(check);
  EXPECT_FALSE(tk.IsChecked(check));
  EXPECT_EQ(clicks, 1);
}

// Space works the window's space buttons from any control: the first one
// enabled, or the one that has the focus; never the focused check box or
// another button.
TYPED_TEST_P(ToolkitContractTest, SpaceWorksTheSpaceButtonsFromAnywhere) {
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

TYPED_TEST_P(ToolkitContractTest, WorkAreaHoldsTheWindow) {
  this->Open();
  auto& tk = this->d_.tk;
  const Rect area = tk.WorkArea(this->window_);
  EXPECT_GT(area.width, 0);
  EXPECT_GT(area.height, 0);
}

REGISTER_TYPED_TEST_SUITE_P(
    ToolkitContractTest, RadioButtonsClearOnlyTheirOwnGroup,
    PagesAreClampedToThePageCount, TimersStopWhenTheirWindowCloses,
    CharacterFilterDropsAndReplaces, ListSelection,
    RowListAsksForRowsOnViewAndTellsTheKeys,
    FocusGoesWhereItIsSetAndToAClickedButton, PictureTurnIsKeptModuloFour,
    PictureFromAFileIsReadWhenWanted, LateControlsShowWhatWasSetBefore,
    SpaceWorksTheSpaceButtonsFromAnywhere, WorkAreaHoldsTheWindow);

}  // namespace contract
}  // namespace velquist
