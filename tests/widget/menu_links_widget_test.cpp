/*
 * Exercises the main window's menu bar and link labels on real Qt widgets. It checks the three
 * menus with their items, separators, check marks and shortcuts, and Ctrl+S and Ctrl+L opening the
 * save and load windows from any focused control. It also checks the link labels' colours on
 * hover, after a click, and after the pointer leaves. QtMenuTest shows and activates the main
 * window first, and its helper closes each modal window from a timer so the test can go on. Links
 * open their URLs into a local catcher object rather than a browser.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include "app/startup.h"
#include "fixture.h"
#include "program/program.h"
#include "qt_fixture.h"
#include "toolkit/qt/qt_toolkit.h"
#include "ui/control_names.h"

namespace velquist {
namespace {

class QtMenuTest : public testing::QtProgramTest {
 protected:
  QtMenuTest() {
    // Shortcuts reach only a shown, active window, so the window is shown and activated before any
    // test sends keys.
    main_ = tk_.WindowWidget(p_->main_window);
    main_->show();
    QApplication::setActiveWindow(main_);
  }
  // Presses a key in the main window and returns the title of the modal
  // window it opened (closed again at once), or "" when none opened.
  QString TitleOpenedBy(QWidget* target, QKeySequence keys) {
    QString title;
    // Fires 100 ms later inside the modal loop the key press started, records the title and closes
    // the window so keySequence can return; with no modal window the title stays empty.
    QTimer::singleShot(100, [&] {
      if (QWidget* w = QApplication::activeModalWidget()) {
        title = w->windowTitle();
        w->close();
      }
    });
    // A modal window closed by an earlier call may have left another window active, so activation
    // is restored before each key press.
    QApplication::setActiveWindow(main_);
    target->setFocus();
    QTest::keySequence(target, keys);
    // Waits longer than the 100 ms timer, because the lambda writes title by reference and must
    // have run before title is returned.
    QTest::qWait(150);
    return title;
  }

  QWidget* main_;
};

TEST_F(QtMenuTest, MenuBarShowsItemsWithShortcuts) {
  QMenuBar* bar = tk_.MenuBar(p_->main_window);
  ASSERT_NE(bar, nullptr);
  const auto menus = bar->actions();
  ASSERT_EQ(menus.size(), 3);
  EXPECT_EQ(menus[0]->text(), QString::fromUtf8("文件(&F)"));
  EXPECT_EQ(menus[1]->text(), QString::fromUtf8("训练(&T)"));
  EXPECT_EQ(menus[2]->text(), QString::fromUtf8("帮助(&H)"));
  const auto items = menus[0]->menu()->actions();
  ASSERT_EQ(items.size(), 4);
  EXPECT_EQ(items[0]->shortcut(), QKeySequence("Ctrl+L"));
  EXPECT_EQ(items[1]->shortcut(), QKeySequence("Ctrl+S"));
  EXPECT_EQ(items[2]->text(), QString::fromUtf8("导出为CSV(&E)..."));
  EXPECT_TRUE(items[2]->shortcut().isEmpty());
  EXPECT_TRUE(items[3]->shortcut().isEmpty());
  // 训练: its items in groups set off by lines; the modes have check marks,
  // undo has Ctrl+Z and starts disabled.
  QStringList training;
  for (QAction* a : menus[1]->menu()->actions())
    training << (a->isSeparator() ? QStringLiteral("-") : a->text());
  EXPECT_EQ(training.join(QLatin1Char('|')),
            QString::fromUtf8("成绩走势图(&G)...|-|撤销上次成绩(&Z)|-|"
                              "多练慢的Case|每个Case各练一遍|隐藏公式提示|-|"
                              "本页全部出现|本页全部不出现"));
  const auto t = menus[1]->menu()->actions();
  // Undo is index 2 because index 1 is a separator; index 0 is the chart item.
  EXPECT_EQ(t[2]->shortcut(), QKeySequence("Ctrl+Z"));
  EXPECT_FALSE(t[2]->isEnabled());
  // Indexes 4 to 6 are the three mode items; 0, 2, 8 and 9 are the chart, undo and the two
  // page-wide actions, and 1, 3 and 7 are separators.
  for (int i : {4, 5, 6}) EXPECT_TRUE(t[i]->isCheckable()) << i;
  for (int i : {0, 2, 8, 9}) EXPECT_FALSE(t[i]->isCheckable()) << i;
  EXPECT_EQ(menus[2]->menu()->actions().size(), 1);
}

TEST_F(QtMenuTest, ShortcutsWorkFromAnyControlOfTheMainWindow) {
  // A button, a line edit and a plain text edit: the shortcuts must not be swallowed by controls
  // that edit text.
  for (const std::string& focus :
       {names::kStart, names::kCountdownEdit, names::kHintEdit}) {
    SCOPED_TRACE(focus);
    W(focus)->setFocus();
    EXPECT_EQ(TitleOpenedBy(W(focus), QKeySequence("Ctrl+S")),
              QString::fromUtf8("保存成绩"));
    EXPECT_EQ(TitleOpenedBy(W(focus), QKeySequence("Ctrl+L")),
              QString::fromUtf8("读入成绩"));
  }
}

// Takes the place of the system URL opener, because setUrlHandler calls the slot named Open. It
// needs Q_OBJECT for that, which is why the .moc file is included at the end.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public slots:
  void Open(const QUrl& url) { opened << url; }
};

QColor TextColour(QWidget* w) {
  return w->palette().color(QPalette::WindowText);
}

TEST_F(QtMenuTest, LinksChangeColourUnderThePointerAndOnceOpened) {
  QWidget* link = W(names::kLinkShop);
  EXPECT_EQ(TextColour(link), QColor(0, 0, 255));
  // The local, window and screen positions all sit inside the link, as a real pointer entering it
  // would report.
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QApplication::sendEvent(link, &enter);
  EXPECT_EQ(TextColour(link), QColor(185, 149, 194));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(link, &leave);
  EXPECT_EQ(TextColour(link), QColor(0, 0, 255));

  UrlCatcher catcher;
  QDesktopServices::setUrlHandler("https", &catcher, "Open");
  QTest::mouseClick(link, Qt::LeftButton);
  // The handler is removed straight after the click so it never outlives catcher on the stack.
  QDesktopServices::unsetUrlHandler("https");
  ASSERT_EQ(catcher.opened.size(), 1);
  EXPECT_TRUE(catcher.opened[0].host().contains("taobao"));
  // The pointer had already left before this click, so the visited colour appears at once.
  EXPECT_EQ(TextColour(link), QColor(128, 0, 0));
}

// Clicked with the pointer on it, a link keeps the hover colour until the
// pointer leaves; then it shows that its target was opened.
TEST_F(QtMenuTest, ClickedLinkTurnsVisitedOnlyWhenThePointerLeaves) {
  QWidget* link = W(names::kLinkForum);
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QApplication::sendEvent(link, &enter);
  UrlCatcher catcher;
  QDesktopServices::setUrlHandler("https", &catcher, "Open");
  QTest::mouseClick(link, Qt::LeftButton);
  QDesktopServices::unsetUrlHandler("https");
  ASSERT_EQ(catcher.opened.size(), 1);
  // The pointer is still over the link, so the hover colour wins over the visited one.
  EXPECT_EQ(TextColour(link), QColor(185, 149, 194));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(link, &leave);
  EXPECT_EQ(TextColour(link), QColor(128, 0, 0));
  QApplication::sendEvent(link, &enter);
  // Entering a visited link again shows the hover colour once more.
  EXPECT_EQ(TextColour(link), QColor(185, 149, 194));
}

}  // namespace
}  // namespace velquist

#include "menu_links_widget_test.moc"
