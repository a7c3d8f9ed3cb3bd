#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/startup.h"
#include "program/program.h"
#include "storage/save_load_windows.h"
#include "support/fixture.h"
#include "support/qt_fixture.h"
#include "toolkit/qt/qt_toolkit.h"
#include "ui/control_names.h"

namespace velquist {
namespace {

class QtSaveLoadTest : public testing::QtProgramTest {
 protected:
  QtSaveLoadTest() {
    // Every message box is read and closed with Enter, as a user would.
    QObject::connect(&answerer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      boxes_.push_back(box->text());
      QTest::keyPress(box, Qt::Key_Return);
      if (box->isVisible()) box->done(0);
    });
    answerer_.start(5);
  }
  ~QtSaveLoadTest() override { answerer_.stop(); }
  // Runs `script` once the window of that name is on screen: its creation
  // lets pending events run, so a plain zero timer could fire too early.
  void WhenShown(const char* window, std::function<void()> script) {
    auto* poll = new QTimer();
    QObject::connect(poll, &QTimer::timeout, [this, poll, window, script] {
      QWidget* shell = tk_.WindowWidget(tk_.LastWindow(window));
      if (!shell || !shell->isVisible()) return;
      poll->stop();
      poll->deleteLater();
      script();
      // A failed expectation leaves the modal window open; close it so the
      // test fails instead of waiting forever.
      const WindowId w = tk_.LastWindow(window);
      if (tk_.WindowWidget(w) && tk_.WindowWidget(w)->isVisible())
        tk_.CloseWindow(w);
    });
    poll->start(5);
  }
  QWidget* In(const char* window, const std::string& control) {
    return tk_.Widget(tk_.Find(tk_.LastWindow(window), control));
  }

  QTimer answerer_;
  QStringList boxes_;
};

TEST_F(QtSaveLoadTest, SaveUnderANameThenLoadItFromTheList) {
  p_->score_book[0] = "1534,1290";
  p_->score_book[57] = "2210";
  const std::vector<Text> book = p_->score_book;

  bool save_checked = false;
  WhenShown("SaveWindow", [&] {
    const WindowId w = tk_.LastWindow("SaveWindow");
    EXPECT_EQ(tk_.GetClientSize(w), std::make_pair(360, 112));
    EXPECT_EQ(tk_.WindowWidget(w)->windowTitle(),
              QString::fromUtf8("保存成绩"));
    auto* edit =
        qobject_cast<QLineEdit*>(In("SaveWindow", names::kSaveNameEdit));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->maxLength(), 128);
    // Enter with no name: one message. The Enter that closes the message
    // is released in the name box again and must not bring it back.
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyRelease(edit, Qt::Key_Return);
    EXPECT_EQ(boxes_, QStringList{QString::fromUtf8("您还没有输入文件名呢！")});
    EXPECT_TRUE(tk_.WindowWidget(w)->isVisible());
    for (const QChar ch : QString::fromUtf8("练习"))
      QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch),
                          Qt::NoModifier);
    QTest::keyClick(edit, Qt::Key_Return);
    save_checked = true;
  });
  OpenSaveWindow(*p_);
  ASSERT_TRUE(save_checked);
  EXPECT_EQ(boxes_.size(), 2);
  EXPECT_EQ(boxes_.value(1), QString::fromUtf8("保存成功！"));
  EXPECT_FALSE(tk_.WindowWidget(tk_.LastWindow("SaveWindow"))->isVisible());

  p_->score_book.assign(kCaseCount, "");
  boxes_.clear();
  WhenShown("LoadWindow", [&] {
    const WindowId w = tk_.LastWindow("LoadWindow");
    EXPECT_EQ(tk_.GetClientSize(w), std::make_pair(200, 256));
    auto* list =
        qobject_cast<QListWidget*>(In("LoadWindow", names::kLoadFileList));
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->selectedItems().isEmpty());
    const auto found =
        list->findItems(QString::fromUtf8("练习.txt"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    list->setCurrentItem(found[0]);
    QTest::mouseClick(In("LoadWindow", names::kLoadOk), Qt::LeftButton);
  });
  OpenLoadWindow(*p_);
  EXPECT_TRUE(boxes_.isEmpty());
  EXPECT_EQ(p_->score_book, book);
  EXPECT_EQ(tk_.GetText(p_->tiles[CaseSet::kOll].labels[1]),
            Gbk("出现次数：2\r\n平均成绩：1.41\r\n最快成绩：1.29"));
}

}  // namespace
}  // namespace velquist
