// The toolkit's message boxes, the save dialog and the clipboard.
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTranslator>
#include <algorithm>

#include "toolkit/qt/qt_toolkit.h"
#include "toolkit/qt/window_shell.h"

namespace velquist {

namespace {

// A message too long for the screen (every case file missing lists 80 paths)
// keeps its whole text, but in a scrolling area, so the box and its button
// stay on the screen.
void FitOnScreen(QMessageBox& box) {
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!label || !grid || !screen) return;
  // Room for the caption, the button row and the frame below the text.
  const int room = std::max(160, screen->availableGeometry().height() - 240);
  if (label->sizeHint().height() <= room) return;
  int row = 0, column = 0, rows = 1, columns = 1;
  grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
  grid->removeWidget(label);
  auto* area = new QScrollArea(&box);
  area->setFrameShape(QFrame::NoFrame);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area->setWidgetResizable(true);
  area->setWidget(label);
  area->setFixedHeight(room);
  area->setMinimumWidth(label->sizeHint().width() + 8 +
                        area->verticalScrollBar()->sizeHint().width());
  grid->addWidget(area, row, column, rows, columns);
}

}  // namespace

Answer QtToolkit::MessageBox(const Text& text, MessageKind kind,
                             const Text& title) {
  QWidget* parent = nullptr;
  for (auto& w : windows_)
    if (w->alive && w->shell->isVisible()) parent = w->shell;
  QMessageBox box(parent);
  box.setWindowTitle(ToQString(title));
  QString t = ToQString(text);
  t.replace("\r\n", "\n");
  box.setText(t);
  box.setTextFormat(Qt::PlainText);
  if (kind == MessageKind::kQuestion) {
    box.setIcon(QMessageBox::Question);
    QPushButton* yes =
        box.addButton(QString::fromUtf8("是"), QMessageBox::YesRole);
    box.addButton(QString::fromUtf8("否"), QMessageBox::NoRole);
    box.exec();
    return box.clickedButton() == yes ? Answer::kYes : Answer::kNo;
  }
  box.setIcon(kind == MessageKind::kError ? QMessageBox::Critical
                                          : QMessageBox::NoIcon);
  box.addButton(QString::fromUtf8("确定"), QMessageBox::AcceptRole);
  FitOnScreen(box);
  box.exec();
  return Answer::kOk;
}

void QtToolkit::SetClipboardText(const Text& text) {
  QString t = ToQString(text);
  QGuiApplication::clipboard()->setText(t);
}

std::string QtToolkit::SaveFileName(WindowId owner, const Text& title,
                                    const std::string& suggested,
                                    const Text& filter) {
  // Qt's own dialog speaks English unless its translation is loaded; it is
  // loaded here, at the first dialog, so that start-up does not pay for it.
  static bool translated = false;
  if (!translated) {
    translated = true;
    auto* tr = new QTranslator(qApp);
    if (tr->load(QLocale(QLocale::Chinese, QLocale::China), "qtbase", "_",
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      QCoreApplication::installTranslator(tr);
    else
      delete tr;
  }
  const QString qfilter = ToQString(filter);
  QFileDialog dialog(WindowWidget(owner), ToQString(title),
                     QString::fromUtf8(suggested), qfilter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // "名称 (*.csv)": a name typed without an extension gets ".csv".
  const qsizetype star = qfilter.indexOf("*.");
  if (star >= 0) {
    QString suffix = qfilter.mid(star + 2);
    const qsizetype end = suffix.indexOf(QRegularExpression("[ ;)]"));
    if (end >= 0) suffix.truncate(end);
    dialog.setDefaultSuffix(suffix);
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return std::string();
  return dialog.selectedFiles().first().toUtf8().toStdString();
}

}  // namespace velquist
