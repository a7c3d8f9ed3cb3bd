// The toolkit contract suite on the in-memory and the Qt toolkit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <string>
#include <type_traits>

#include "toolkit/qt/qt_toolkit.h"
#include "toolkit_contract_suite.h"

namespace velquist {
namespace contract {
namespace {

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
};

using Toolkits = ::testing::Types<MemoryDriver, QtDriver>;
class ToolkitNames {
 public:
  template <class T>
  static std::string GetName(int) {
    return std::is_same_v<T, MemoryDriver> ? "Memory" : "Qt";
  }
};
INSTANTIATE_TYPED_TEST_SUITE_P(Toolkit, ToolkitContractTest, Toolkits,
                               ToolkitNames);

}  // namespace
}  // namespace contract
}  // namespace velquist
