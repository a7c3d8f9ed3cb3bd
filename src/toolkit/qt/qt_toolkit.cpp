#include "toolkit/qt/qt_toolkit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "toolkit/qt/chart_widget.h"

namespace velquist {

// The codecs are looked up once: the stopwatch converts a text 100 times a
// second.
QString ToQString(const Text& gbk) {
  static QStringDecoder decode("GBK");
  decode.resetState();
  return decode(QByteArrayView(gbk.data(), static_cast<qsizetype>(gbk.size())));
}

Text FromQString(const QString& s) {
  static QStringEncoder encode("GBK");
  encode.resetState();
  const QByteArray b = encode(s);
  return Text(b.constData(), static_cast<size_t>(b.size()));
}

namespace {

// The most bytes of its text that a read-only multi-line box lays out.
constexpr size_t kReadOnlyShownMax = 4096;
// Where such a box keeps its whole text.
constexpr char kFullTextProperty[] = "velquistFullText";

QColor ToQColor(Colour c) { return QColor(c.red, c.green, c.blue); }

// No background: the widget keeps the one it has.
void SetColours(QWidget* w, Colour text, std::optional<Colour> background) {
  // Black on the application's white needs no palette of its own; most of
  // the window's controls are that, and own palettes make start-up slower.
  if (text == colours::kBlack &&
      (!background || *background == colours::kWhite) &&
      !w->testAttribute(Qt::WA_SetPalette)) {
    // Check boxes and radio buttons fill with the button colour; they are
    // left transparent over their white parent instead.
    if (background && !qobject_cast<QCheckBox*>(w) &&
        !qobject_cast<QRadioButton*>(w))
      w->setAutoFillBackground(true);
    return;
  }
  QPalette pal = w->palette();
  pal.setColor(QPalette::WindowText, ToQColor(text));
  pal.setColor(QPalette::Text, ToQColor(text));
  pal.setColor(QPalette::ButtonText, ToQColor(text));
  if (background) {
    pal.setColor(QPalette::Window, ToQColor(*background));
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
      pal.setColor(QPalette::Button, ToQColor(*background));
    w->setAutoFillBackground(true);
  }
  w->setPalette(pal);
}

// The installed family of that name; font databases may add the foundry in
// brackets ("Nimbus Sans Narrow [urw]").
QString InstalledFamily(const QString& name) {
  const QStringList families = QFontDatabase::families();
  for (const QString& f : families)
    if (f.compare(name, Qt::CaseInsensitive) == 0) return f;
  for (const QString& f : families)
    if (f.startsWith(name + " [", Qt::CaseInsensitive)) return f;
  return QString();
}

// Faces the designed fonts fall back to when they are not installed: a bold
// condensed face for the time display, a FangSong or Song face otherwise.
QString StandIn(const std::string& face) {
  QStringList candidates = {QString::fromStdString(face)};
  if (face.find("Swis721") != std::string::npos)
    candidates << "Arial Narrow"
               << "Liberation Sans Narrow"
               << "Nimbus Sans Narrow"
               << "DejaVu Sans Condensed";
  else
    candidates << QString::fromUtf8("仿宋") << "FangSong"
               << "STFangsong"
               << "SimSun"
               << "AR PL UMing CN"
               << "Noto Serif CJK SC"
               << "WenQuanYi Micro Hei";
  for (const QString& c : candidates) {
    const QString found = InstalledFamily(c);
    if (!found.isEmpty()) return found;
  }
  return QString();
}

QFont MakeFont(const FontDef& def) {
  QFont f = QApplication::font();
  if (!def.face.empty()) {
    const QString face = StandIn(def.face);
    if (!face.isEmpty()) f.setFamily(face);
    // The time display's face is a bold condensed one; keep that look.
    if (face != QString::fromStdString(def.face) &&
        def.face.find("Swis721") != std::string::npos)
      f.setBold(true);
    else
      f.setWeight(def.weight >= 700 ? QFont::Bold : QFont::Normal);
  }
  if (def.pixel_height > 0) f.setPixelSize(def.pixel_height);
  return f;
}

int KeyCode(const QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return static_cast<int>(Key::kEnter);
    case Qt::Key_Escape:
      return static_cast<int>(Key::kEscape);
    case Qt::Key_Backspace:
      return static_cast<int>(Key::kBackspace);
    case Qt::Key_Tab:
      return static_cast<int>(Key::kTab);
    default:
      return e->key() & 0xFFFF;
  }
}

// A label for large digits (the time display). Glyphs that large are drawn
// as outlines on every paint by Qt's raster engine, which is too slow for a
// display that changes every 10 ms, so each character is drawn once into a
// cached pixmap; the time display gets a dark outline around its colour.
class BigTextLabel : public QWidget {
 public:
  BigTextLabel(const QString& text, QWidget* parent, bool outlined)
      : QWidget(parent), text_(text), outlined_(outlined) {
    // It paints every pixel itself, so nothing behind it needs repainting.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

  const QString& Text() const { return text_; }

  // Repaints only the characters that changed while the others keep their
  // places, which is what the running stopwatch does 100 times a second.
  void SetText(const QString& t) {
    if (t == text_) return;
    const QRegion dirty = Changed(text_, t);
    text_ = t;
    update(dirty);
  }

 protected:
  void changeEvent(QEvent* e) override {
    if (e->type() == QEvent::PaletteChange || e->type() == QEvent::FontChange)
      glyphs_.clear();
    QWidget::changeEvent(e);
  }
  void paintEvent(QPaintEvent* e) override {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    int x = Left(text_);
    painter.setClipRegion(e->region());
    const QRect clip = e->region().boundingRect();
    const qreal top = GlyphTop();
    for (QChar ch : text_) {
      const int w = Width(ch);
      // A text far wider than the label draws only what can be seen.
      if (x > clip.right()) break;
      if (x + w >= clip.left()) {
        if (IsTimeChar(ch)) {
          const QPixmap& pm = Glyph(ch);
          painter.drawPixmap(QPointF(x, top), pm);
        } else {
          painter.save();
          painter.translate(x, top);
          DrawChar(painter, ch);
          painter.restore();
        }
      }
      x += w;
    }
  }

 private:
  // Only the characters of a time are kept as drawn glyphs; any other text
  // (a hand-edited countdown value, a paste) is drawn as it comes, so the
  // cache never holds more than these few.
  static bool IsTimeChar(QChar ch) {
    return QStringView(u"0123456789.-: ").contains(ch);
  }
  qreal Outline() const {
    return std::max<qreal>(1.0, font().pixelSize() / 48.0);
  }
  QSizeF GlyphSize(QChar ch) const {
    const QFontMetricsF fm(font());
    return QSizeF(fm.horizontalAdvance(ch) + 2 * Outline(),
                  fm.height() + 2 * Outline());
  }
  // The character with its outline, its cell's top left at the origin.
  void DrawChar(QPainter& p, QChar ch) {
    const QFontMetricsF fm(font());
    const qreal outline = Outline();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addText(outline, outline + fm.ascent(), font(), QString(ch));
    const QColor colour = palette().color(QPalette::WindowText);
    if (outlined_)
      p.setPen(QPen(colour.darker(250), outline, Qt::SolidLine, Qt::RoundCap,
                    Qt::RoundJoin));
    else
      p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
  }
  int Width(QChar ch) {
    if (IsTimeChar(ch)) return Glyph(ch).width() / dpr_;
    const qreal dpr = devicePixelRatioF();
    return static_cast<int>(qRound(GlyphSize(ch).width() * dpr) / dpr);
  }
  // Where the glyphs go so that the digits' ink, not the font's line box
  // with its room for accents and descenders, is centred: the line box
  // would put the digits low, on top of the row below.
  qreal GlyphTop() const {
    const QFontMetricsF fm(font());
    const QRectF ink = fm.tightBoundingRect(QStringLiteral("0123456789"));
    const qreal baseline = (height() - ink.height()) / 2 - ink.top();
    const qreal dpr = devicePixelRatioF();
    // Whole device pixels keep the cached glyphs sharp.
    return std::round((baseline - fm.ascent() - Outline()) * dpr) / dpr;
  }
  int Left(const QString& t) {
    int width = 0;
    for (QChar ch : t) width += Width(ch);
    return (this->width() - width) / 2;
  }
  // The part of the label that differs between the two texts.
  QRegion Changed(const QString& before, const QString& after) {
    int x = Left(before);
    if (before.size() != after.size() || x != Left(after)) return rect();
    QRegion dirty;
    for (qsizetype i = 0; i < after.size(); ++i) {
      const int w = Width(after[i]);
      if (w != Width(before[i])) return rect();
      if (after[i] != before[i]) dirty += QRect(x, 0, w, height());
      x += w;
    }
    return dirty;
  }

  const QPixmap& Glyph(QChar ch) {
    auto it = glyphs_.find(ch.unicode());
    if (it != glyphs_.end()) return it->second;
    dpr_ = devicePixelRatioF();
    QPixmap pm((GlyphSize(ch) * dpr_).toSize());
    pm.setDevicePixelRatio(dpr_);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    DrawChar(p, ch);
    p.end();
    return glyphs_.emplace(ch.unicode(), std::move(pm)).first->second;
  }

  QString text_;
  bool outlined_;
  std::map<char16_t, QPixmap> glyphs_;
  qreal dpr_ = 1.0;
};

// Shows the picture whose bytes its control holds, stretched to the box.
// The bytes are decoded when the box is first painted, so the tiles of the
// page that is not on screen cost nothing until it is shown; the scaled
// picture is kept for later paints.
class PictureBox : public QWidget {
 public:
  PictureBox(QWidget* parent, const Bytes* bytes)
      : QWidget(parent), bytes_(bytes) {}
  void Changed() {
    decoded_ = false;
    scaled_ = QPixmap();
    update();
  }
  bool ShowsPicture() {
    Decode();
    return !scaled_.isNull();
  }

 protected:
  void resizeEvent(QResizeEvent*) override { decoded_ = false; }
  void paintEvent(QPaintEvent*) override {
    Decode();
    if (scaled_.isNull()) return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, scaled_);
  }

 private:
  void Decode() {
    if (decoded_) return;
    decoded_ = true;
    scaled_ = QPixmap();
    QImage image;
    if (bytes_->empty() ||
        !image.loadFromData(reinterpret_cast<const uchar*>(bytes_->data()),
                            static_cast<int>(bytes_->size())))
      return;
    if (image.size() != size())
      image =
          image.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled_ = QPixmap::fromImage(image);
  }

  const Bytes* bytes_;
  bool decoded_ = false;
  QPixmap scaled_;
};

// A label that opens its target when clicked.
class LinkLabel : public QLabel {
 public:
  LinkLabel(QWidget* parent, std::string target)
      : QLabel(parent), target_(std::move(target)) {
    setCursor(Qt::PointingHandCursor);
    Paint(normal_);
  }
  static constexpr Colour normal_ = colours::kBlue;
  static constexpr Colour hover_ = colours::kLinkHover;
  static constexpr Colour visited_ = colours::kLinkVisited;
  Colour current = normal_;
  bool visited = false;

  void Paint(Colour colour) {
    current = colour;
    SetColours(this, colour, colours::kWhite);
  }

 protected:
  void enterEvent(QEnterEvent*) override {
    hovered_ = true;
    Paint(hover_);
  }
  void leaveEvent(QEvent*) override {
    hovered_ = false;
    Paint(visited ? visited_ : normal_);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton) return;
    if (QDesktopServices::openUrl(QUrl(QString::fromStdString(target_))))
      visited = true;
    // The visited colour shows once the pointer has left.
    Paint(hovered_ ? hover_ : visited ? visited_ : normal_);
  }

 private:
  std::string target_;
  bool hovered_ = false;
};

// A multi-line edit box whose frame stays whole at any scale factor: at
// 1.5 the text area, rounded outward to whole pixels, covered the right and
// bottom lines of the frame. One pixel between them keeps the lines clear.
class FramedTextEdit : public QPlainTextEdit {
 public:
  FramedTextEdit(const QString& text, QWidget* parent)
      : QPlainTextEdit(text, parent) {
    setViewportMargins(0, 0, 1, 1);
  }
};

// A check box whose long caption wraps over the box.
class WrapCheckBox : public QWidget {
 public:
  WrapCheckBox(QWidget* parent, int w, int h) : QWidget(parent) {
    box = new QCheckBox(this);
    box->setGeometry(0, 0, 18, h);
    label = new QLabel(this);
    label->setWordWrap(true);
    label->setGeometry(18, 0, w - 18, h);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
  QCheckBox* box;
  QLabel* label;

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton && isEnabled()) box->click();
  }
};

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

// A Qt input event's device and timestamp, as the toolkit passes them on.
InputEvent InputOf(const QInputEvent* e, InputDevice device) {
  return {device, e->timestamp() != 0, static_cast<uint32_t>(e->timestamp())};
}

bool IsSpace(const QKeyEvent* e) {
  return e->key() == Qt::Key_Space || e->key() == Qt::Key_Select;
}

// A push button that tells its handler which input clicked it and when that
// was pressed. One that acts on the press clicks as the mouse button or
// Space goes down, and lets the release pass unused.
class PushButton : public QPushButton {
 public:
  PushButton(const QString& caption, QWidget* parent, bool acts_on_press)
      : QPushButton(caption, parent), acts_on_press_(acts_on_press) {}

  std::function<void(const InputEvent&)> on_click;

  // A click that Qt reports: made by the last press, or by the program.
  void Clicked() {
    const InputEvent in = press_;
    press_ = {};
    if (on_click) on_click(in);
  }

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) {
      const InputEvent in = InputOf(e, InputDevice::kMouse);
      if (acts_on_press_) return Act(e, in);
      press_ = in;
    }
    QPushButton::mousePressEvent(e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (acts_on_press_ && e->button() == Qt::LeftButton) return e->accept();
    QPushButton::mouseReleaseEvent(e);
  }
  void keyPressEvent(QKeyEvent* e) override {
    if (IsSpace(e) && !e->isAutoRepeat()) {
      const InputEvent in = InputOf(e, InputDevice::kKeyboard);
      if (acts_on_press_) return Act(e, in);
      press_ = in;
    }
    QPushButton::keyPressEvent(e);
  }
  void keyReleaseEvent(QKeyEvent* e) override {
    if (acts_on_press_ && IsSpace(e)) return e->accept();
    QPushButton::keyReleaseEvent(e);
  }

 private:
  void Act(QEvent* e, const InputEvent& in) {
    e->accept();
    if (isEnabled() && on_click) on_click(in);
  }

  bool acts_on_press_;
  InputEvent press_;
};

// Keeps auto-repeated keys from pressing, clicking or toggling anything in
// any window: a held Space clicks once. Text boxes still get repeats (a held
// Backspace goes on deleting), and so do lists (a held arrow moves on).
// X sends a repeat as a release and a press with one timestamp, and Qt does
// not always mark the pair as a repeat; so a press of a key that is already
// down, or one stamped like that key's last release, is a repeat too.
class KeyRepeatFilter : public QObject {
 public:
  bool eventFilter(QObject* o, QEvent* e) override {
    // A key's release may never reach a widget: it goes to another program,
    // or to a menu or window that closed on the press (a menu key that opens
    // a dialog). Forget what is down whenever the active window changes, or
    // the next press of that key would pass for a repeat and be dropped.
    if (e->type() == QEvent::ApplicationDeactivate ||
        e->type() == QEvent::WindowActivate ||
        e->type() == QEvent::WindowDeactivate) {
      down_.clear();
      return false;
    }
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)
      return false;
    if (!o->isWidgetType()) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    // An event ignored by a widget goes on to its parents; judge it once.
    if (k != last_ || k->type() != last_type_ || k->timestamp() != last_time_ ||
        k->key() != last_key_) {
      last_ = k;
      last_type_ = k->type();
      last_time_ = k->timestamp();
      last_key_ = k->key();
      repeat_ = IsRepeat(k);
    }
    return repeat_ && !TakesRepeats(o);
  }

 private:
  // Longer than any keyboard's delay before its first repeat.
  static constexpr quint64 kMaxRepeatGapMs = 2000;

  static bool TakesRepeats(QObject* o) {
    if (auto* e = qobject_cast<QLineEdit*>(o)) return !e->isReadOnly();
    if (auto* e = qobject_cast<QPlainTextEdit*>(o)) return !e->isReadOnly();
    // Lists, and the completion popup of a file name box, which passes
    // the keys on to its box.
    return qobject_cast<QAbstractItemView*>(o) != nullptr;
  }

  bool IsRepeat(const QKeyEvent* k) {
    const quint32 key = k->nativeScanCode() ? k->nativeScanCode()
                                            : static_cast<quint32>(k->key());
    const quint64 t = k->timestamp();
    if (k->type() == QEvent::KeyRelease) {
      if (k->isAutoRepeat()) return true;
      down_.erase(key);
      released_[key] = t;
      return false;
    }
    auto d = down_.find(key);
    const bool held =
        d != down_.end() && (t == 0 || t - d->second < kMaxRepeatGapMs);
    auto r = released_.find(key);
    const bool paired = t != 0 && r != released_.end() && r->second == t;
    down_[key] = t;
    return k->isAutoRepeat() || held || paired;
  }

  std::map<quint32, quint64> down_;      // key -> time of its last press
  std::map<quint32, quint64> released_;  // key -> time of its last release
  const QKeyEvent* last_ = nullptr;
  QEvent::Type last_type_ = QEvent::None;
  quint64 last_time_ = 0;
  int last_key_ = 0;
  bool repeat_ = false;
};

// Text committed by an input method goes through the same filter as typed
// characters: a Chinese input method must not slip letters into a box that
// takes digits. `filter` answers like a character handler.
class CommitFilter : public QObject {
 public:
  CommitFilter(QObject* parent, std::function<CharResult(int)> filter)
      : QObject(parent), filter_(std::move(filter)) {}

  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::InputMethod || resending_) return false;
    auto* im = static_cast<QInputMethodEvent*>(e);
    const QString commit = im->commitString();
    QString kept;
    for (QChar ch : commit) {
      const CharResult r = filter_(ch.unicode());
      if (r.action == CharResult::Action::kPass) kept += ch;
      if (r.action == CharResult::Action::kReplace) kept += QChar(r.code);
    }
    if (kept == commit) return false;
    QInputMethodEvent again(im->preeditString(), im->attributes());
    again.setCommitString(kept, im->replacementStart(),
                          im->replacementLength());
    resending_ = true;
    QCoreApplication::sendEvent(o, &again);
    resending_ = false;
    return true;
  }

 private:
  std::function<CharResult(int)> filter_;
  bool resending_ = false;
};

void FilterCommittedText(QWidget* edit,
                         std::function<CharResult(int)> filter) {
  edit->installEventFilter(new CommitFilter(edit, std::move(filter)));
}

qsizetype LineBreakAt(const QString& t) {
  for (qsizetype i = 0; i < t.size(); ++i)
    if (t[i] == '\r' || t[i] == '\n') return i;
  return -1;
}

// A single-line box takes only the first line of a text pasted or dropped
// into it, as a Windows edit box does; a line break would otherwise sit in
// the box unseen and travel on into files.
void KeepFirstLineOfPastes(QLineEdit* e) {
  auto before = std::make_shared<QString>(e->text());
  QObject::connect(e, &QLineEdit::textChanged, e, [before](const QString& t) {
    if (LineBreakAt(t) < 0) *before = t;
  });
  QObject::connect(e, &QLineEdit::textEdited, e, [before, e](const QString& t) {
    if (LineBreakAt(t) < 0) return;
    // What was put in lies between the unchanged head and tail of the text.
    const QString& old = *before;
    qsizetype head = 0;
    while (head < old.size() && head < t.size() && old[head] == t[head]) ++head;
    qsizetype tail = 0;
    while (tail < old.size() - head && tail < t.size() - head &&
           old[old.size() - 1 - tail] == t[t.size() - 1 - tail])
      ++tail;
    QString put = t.mid(head, t.size() - head - tail);
    const qsizetype cut = LineBreakAt(put);
    if (cut < 0) {  // the box held a break already (set by the program)
      e->setText(t.left(LineBreakAt(t)));
      return;
    }
    put.truncate(cut);
    e->setText(t.left(head) + put + t.right(tail));
    e->setCursorPosition(static_cast<int>(head + put.size()));
  });
}

// Qt hands the focus of a control being disabled on to the next control,
// where a key meant for the disabled one would act (a Space for the start
// button would open the report). Windows leaves it where it was; here it
// stays with the window, which does nothing with keys. The window's own
// focus widget is asked, not the application's: a window the window system
// has not activated (no window manager) still passes its focus on.
void KeepFocusOffNextControl(QWidget* w) {
  QWidget* f = w->window()->focusWidget();
  if (!f || (f != w && !w->isAncestorOf(f))) return;
  w->window()->setFocus(Qt::OtherFocusReason);
}

}  // namespace

struct QtToolkit::Control {
  WindowId window;
  ControlDef def;
  QPointer<QWidget> widget;
  QTimer* timer = nullptr;
  QAction* action = nullptr;
  Bytes picture;
  int period = 0;
  Colour colour;
  bool enabled = true;
};

// The shell of a window: its menu bar on top and the client area below.
class WindowShell : public QWidget {
 public:
  WindowShell(QtToolkit* tk, WindowId id, QWidget* owner)
      : QWidget(owner, Qt::Window), tk_(tk), id_(id) {}
  QWidget* client = nullptr;
  QMenuBar* menu = nullptr;
  void Relayout() {
    const int top = menu ? menu->sizeHint().height() : 0;
    if (menu) menu->setGeometry(0, 0, width(), top);
    if (client)
      client->setGeometry(0, top, std::max(0, width()),
                          std::max(0, height() - top));
  }

 protected:
  void closeEvent(QCloseEvent* e) override {
    e->ignore();
    tk_->CloseRequested(id_);
  }
  void resizeEvent(QResizeEvent*) override {
    Relayout();
    tk_->ClientResized(id_);
  }

 private:
  QtToolkit* tk_;
  WindowId id_;
};

struct QtToolkit::Window {
  WindowDef def;
  WindowHandlers handlers;
  WindowShell* shell = nullptr;
  BorderStyle border = BorderStyle::kNone;
  bool alive = true;
  // Set from the first close until the window is gone: a second close
  // (a bouncing exit click) and the controls' events are ignored meanwhile.
  bool closing = false;
  bool fixed = false;
  QEventLoop* modal_loop = nullptr;
  std::map<std::string, ControlId> by_name;
};

QtToolkit::QtToolkit() {
  // A small interface font close to the classic dialog font, with a face
  // that has the Chinese characters.
  QFont f = QApplication::font();
  for (const char* face : {"Microsoft YaHei", "SimSun", "WenQuanYi Micro Hei",
                           "Noto Sans CJK SC", "Droid Sans Fallback"}) {
    const QString found = InstalledFamily(QString::fromUtf8(face));
    if (!found.isEmpty()) {
      f.setFamily(found);
      break;
    }
  }
  f.setPixelSize(11);
  QApplication::setFont(f);
  repeat_filter_ = std::make_unique<KeyRepeatFilter>();
  qApp->installEventFilter(repeat_filter_.get());
  // Labels, check boxes and panels draw on white unless told otherwise.
  QPalette pal = QApplication::palette();
  pal.setColor(QPalette::Window, Qt::white);
  QApplication::setPalette(pal);
}
QtToolkit::~QtToolkit() {
  for (auto& w : windows_)
    if (w->alive && w->shell) delete w->shell;
}

QtToolkit::Control* QtToolkit::At(ControlId c) const {
  if (c < 0 || c >= static_cast<ControlId>(controls_.size())) return nullptr;
  return controls_[c].get();
}

QWidget* QtToolkit::Widget(ControlId c) const {
  Control* ctl = At(c);
  return ctl ? ctl->widget.data() : nullptr;
}

bool QtToolkit::PictureShown(ControlId c) const {
  auto* box = dynamic_cast<PictureBox*>(Widget(c));
  return box && box->ShowsPicture();
}

QWidget* QtToolkit::WindowWidget(WindowId w) const {
  return w >= 0 && w < static_cast<WindowId>(windows_.size())
             ? windows_[w]->shell
             : nullptr;
}

QWidget* QtToolkit::ClientWidget(WindowId w) const {
  return WindowWidget(w) ? windows_[w]->shell->client : nullptr;
}

QMenuBar* QtToolkit::MenuBar(WindowId w) const {
  return WindowWidget(w) ? windows_[w]->shell->menu : nullptr;
}

WindowId QtToolkit::LastWindow(const std::string& name) const {
  for (WindowId w = static_cast<WindowId>(windows_.size()) - 1; w >= 0; --w)
    if (windows_[w]->def.name == name) return w;
  return kNoWindow;
}

CharResult QtToolkit::Dispatch(ControlId id, EventKind kind, int arg,
                               const InputEvent& in) {
  Control* c = At(id);
  if (!c) return CharResult::Pass();
  Window& w = *windows_[c->window];
  if (!w.alive || w.closing || ending_) return CharResult::Pass();
  auto it = w.handlers.on.find({c->def.name, kind});
  if (it == w.handlers.on.end()) return CharResult::Pass();
  auto handler = it->second;
  // Events run by the handler bring their own input; this one's comes back
  // afterwards.
  const InputEvent outer = current_input_;
  current_input_ = in;
  const CharResult r = handler(arg);
  current_input_ = outer;
  return r;
}

void QtToolkit::BuildControl(WindowId wid, const ControlDef& d) {
  Window& win = *windows_[wid];
  const ControlId id = static_cast<ControlId>(controls_.size());
  auto ctl = std::make_unique<Control>();
  ctl->window = wid;
  ctl->def = d;
  ctl->colour = d.text_colour;
  ctl->enabled = d.enabled;
  win.by_name[d.name] = id;

  QWidget* parent = win.shell->client;
  if (!d.parent.empty()) {
    auto p = win.by_name.find(d.parent);
    if (p != win.by_name.end() && controls_[p->second]->widget)
      parent = controls_[p->second]->widget;
  }
  const QString caption = ToQString(d.caption);
  QWidget* w = nullptr;
  switch (d.kind) {
    case ControlKind::kLabel: {
      if (d.font.pixel_height >= 48) {
        // Large digits, always centred on one line.
        w = new BigTextLabel(caption, parent, d.font.outlined);
        SetColours(w, d.text_colour, d.background);
        break;
      }
      auto* l = new QLabel(caption, parent);
      Qt::Alignment a = d.align == HAlign::kCenter  ? Qt::AlignHCenter
                        : d.align == HAlign::kRight ? Qt::AlignRight
                                                    : Qt::AlignLeft;
      a |= (d.v_center && !d.word_wrap) ? Qt::AlignVCenter : Qt::AlignTop;
      l->setAlignment(a);
      l->setWordWrap(d.word_wrap);
      l->setTextFormat(Qt::PlainText);
      SetColours(l, d.text_colour, d.background);
      w = l;
      break;
    }
    case ControlKind::kButton: {
      auto* b = new PushButton(caption, parent, d.acts_on_press);
      b->setAutoDefault(false);
      b->on_click = [this, id](const InputEvent& in) {
        Dispatch(id, EventKind::kClick, 0, in);
      };
      QObject::connect(b, &QPushButton::clicked, [b] { b->Clicked(); });
      w = b;
      break;
    }
    case ControlKind::kEdit: {
      if (d.multi_line) {
        auto* e = new FramedTextEdit(caption, parent);
        e->setReadOnly(d.read_only);
        e->setLineWrapMode(d.word_wrap ? QPlainTextEdit::WidgetWidth
                                       : QPlainTextEdit::NoWrap);
        e->setVerticalScrollBarPolicy(d.v_scroll_bar ? Qt::ScrollBarAlwaysOn
                                                     : Qt::ScrollBarAlwaysOff);
        e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        e->document()->setDocumentMargin(2);
        w = e;
      } else {
        auto* e = new QLineEdit(caption, parent);
        e->setReadOnly(d.read_only);
        e->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        e->setTextMargins(0, 0, 0, 0);
        if (d.max_length > 0) e->setMaxLength(d.max_length);
        w = e;
      }
      class Filter : public QObject {
       public:
        Filter(QtToolkit* tk, ControlId id, bool digits)
            : QObject(nullptr), tk_(tk), id_(id), digits_(digits) {}
        bool eventFilter(QObject* o, QEvent* ev) override {
          if (ev->type() == QEvent::FocusOut) pressed_.clear();
          if (ev->type() == QEvent::KeyRelease) {
            // Only a key pressed here counts, once: the Enter that closed a
            // message box is released here too and must not act again.
            auto* k = static_cast<QKeyEvent*>(ev);
            if (k->isAutoRepeat() || pressed_.erase(k->key()) == 0)
              return false;
            tk_->Dispatch(id_, EventKind::kKeyUp, KeyCode(k));
            return false;
          }
          if (ev->type() != QEvent::KeyPress) return false;
          auto* k = static_cast<QKeyEvent*>(ev);
          pressed_.insert(k->key());
          const QString t = k->text();
          if (t.size() != 1) return false;
          int code = t.at(0).unicode();
          if (code < 32 && code != 8) return false;  // editing keys
          if (code == 8) return false;
          if (digits_ && !(code >= '0' && code <= '9') && code != '-')
            return true;
          const CharResult r = tk_->Dispatch(id_, EventKind::kChar, code);
          if (r.action == CharResult::Action::kDrop) return true;
          if (r.action == CharResult::Action::kReplace && r.code != code) {
            if (auto* e = qobject_cast<QLineEdit*>(o))
              e->insert(QString(QChar(r.code)));
            return true;
          }
          return false;
        }

       private:
        QtToolkit* tk_;
        ControlId id_;
        bool digits_;
        std::set<int> pressed_;
      };
      auto* f = new Filter(this, id, d.digits_only);
      f->setParent(w);
      w->installEventFilter(f);
      FilterCommittedText(w, [this, id, digits = d.digits_only](int code) {
        if (digits && !(code >= '0' && code <= '9') && code != '-')
          return CharResult::Drop();
        return Dispatch(id, EventKind::kChar, code);
      });
      if (auto* line = qobject_cast<QLineEdit*>(w)) KeepFirstLineOfPastes(line);
      SetColours(w, d.text_colour, std::nullopt);
      break;
    }
    case ControlKind::kCheckBox: {
      // A caption wider than its box wraps instead of being cut off: the
      // layout was designed for a narrower dialog font than ours.
      const bool wrap =
          d.word_wrap ||
          QFontMetrics(QApplication::font()).horizontalAdvance(caption) + 20 >
              d.width;
      if (wrap) {
        auto* c = new WrapCheckBox(parent, d.width, d.height);
        c->label->setText(caption);
        c->box->setChecked(d.checked);
        SetColours(c, d.text_colour, d.background);
        QObject::connect(c->box, &QCheckBox::clicked,
                         [this, id] { Dispatch(id, EventKind::kClick, 0); });
        w = c;
      } else {
        auto* c = new QCheckBox(caption, parent);
        c->setChecked(d.checked);
        SetColours(c, d.text_colour, d.background);
        QObject::connect(c, &QCheckBox::clicked,
                         [this, id] { Dispatch(id, EventKind::kClick, 0); });
        w = c;
      }
      break;
    }
    case ControlKind::kRadio: {
      auto* r = new QRadioButton(caption, parent);
      r->setChecked(d.checked);
      SetColours(r, d.text_colour, d.background);
      QObject::connect(r, &QRadioButton::clicked,
                       [this, id] { Dispatch(id, EventKind::kClick, 0); });
      w = r;
      break;
    }
    case ControlKind::kGroupBox: {
      auto* g = new QGroupBox(caption, parent);
      SetColours(g, d.text_colour, d.background);
      // The layout puts the first button 16 pixels down, which is where the
      // caption ends in our font: the frame's top line goes through the
      // caption's middle, as on the system the layout was drawn for, and
      // leaves the button clear of it.
      const int half = QFontMetrics(QApplication::font()).height() / 2;
      g->setStyleSheet(
          QStringLiteral("QGroupBox { border: 1px solid #c4c4c4; "
                         "border-radius: 2px; margin-top: %1px; } "
                         "QGroupBox::title { subcontrol-origin: margin; "
                         "left: 6px; padding: 0 2px; background: white; }")
              .arg(half));
      w = g;
      break;
    }
    case ControlKind::kPages: {
      auto* s = new QStackedWidget(parent);
      SetColours(s, d.text_colour, d.background);
      w = s;
      break;
    }
    case ControlKind::kPage: {
      auto* page = new QWidget();
      SetColours(page, d.text_colour, d.background);
      if (auto* s = qobject_cast<QStackedWidget*>(parent))
        s->addWidget(page);
      else
        page->setParent(parent);
      w = page;
      break;
    }
    case ControlKind::kPanel: {
      w = new QWidget(parent);
      SetColours(w, d.text_colour, d.background);
      break;
    }
    case ControlKind::kPicture: {
      auto* box = new PictureBox(parent, &ctl->picture);
      SetColours(box, d.text_colour, d.background);
      w = box;
      break;
    }
    case ControlKind::kListBox: {
      w = new QListWidget(parent);
      break;
    }
    case ControlKind::kVScroll: {
      auto* s = new QScrollBar(Qt::Vertical, parent);
      s->setRange(d.min, d.max);
      s->setSingleStep(d.line_step);
      s->setPageStep(d.page_step);
      s->setTracking(true);
      QObject::connect(s, &QScrollBar::valueChanged, [this, id](int v) {
        Dispatch(id, EventKind::kScroll, v);
      });
      w = s;
      break;
    }
    case ControlKind::kTimer: {
      ctl->timer = new QTimer(win.shell);
      ctl->timer->setTimerType(Qt::PreciseTimer);
      QObject::connect(ctl->timer, &QTimer::timeout,
                       [this, id] { Dispatch(id, EventKind::kTimer, 0); });
      break;
    }
    case ControlKind::kLink: {
      auto* l = new LinkLabel(parent, d.target);
      l->setText(caption);
      l->setAlignment(Qt::AlignCenter);
      w = l;
      break;
    }
    case ControlKind::kComboBox: {
      auto* box = new QComboBox(parent);
      // Only a pick by the user is an event, not a selection by the logic.
      QObject::connect(box, &QComboBox::activated, [this, id](int index) {
        Dispatch(id, EventKind::kClick, index);
      });
      w = box;
      break;
    }
    case ControlKind::kChart: {
      w = new ChartWidget(parent);
      break;
    }
    case ControlKind::kMenu: {
      if (!win.shell->menu) {
        win.shell->menu = new QMenuBar(win.shell);
        win.shell->menu->setNativeMenuBar(false);
      }
      auto* m = win.shell->menu->addMenu(caption);
      m->setObjectName(QString::fromStdString(d.name));
      w = m;
      break;
    }
    case ControlKind::kMenuItem: {
      auto* m = qobject_cast<QMenu*>(parent);
      if (!m) break;
      QAction* a = m->addAction(caption);
      a->setObjectName(QString::fromStdString(d.name));
      if (!d.target.empty()) {
        a->setShortcut(QKeySequence(QString::fromStdString(d.target)));
        a->setShortcutContext(Qt::WindowShortcut);
        win.shell->addAction(a);
      }
      // A held shortcut opens its window once.
      a->setAutoRepeat(false);
      QObject::connect(a, &QAction::triggered,
                       [this, id] { Dispatch(id, EventKind::kClick, 0); });
      ctl->action = a;
      break;
    }
  }
  if (w) {
    w->setObjectName(QString::fromStdString(d.name));
    if (d.kind != ControlKind::kMenu && d.kind != ControlKind::kPage)
      w->setGeometry(d.left, d.top, d.width, d.height);
    if (d.font.face.size() || d.font.pixel_height) w->setFont(MakeFont(d.font));
    w->setEnabled(d.enabled);
    // Children show with their window; only a page is hidden by its stack.
  }
  ctl->widget = w;
  controls_.push_back(std::move(ctl));
}

WindowId QtToolkit::Build(const WindowDef& def, WindowHandlers handlers,
                          QWidget* owner) {
  const WindowId id = static_cast<WindowId>(windows_.size());
  auto win = std::make_unique<Window>();
  win->def = def;
  win->handlers = std::move(handlers);
  win->shell = new WindowShell(this, id, owner);
  win->shell->setObjectName(QString::fromStdString(def.name));
  win->shell->setWindowTitle(ToQString(def.title));
  win->shell->setAttribute(Qt::WA_DeleteOnClose, false);
  win->shell->client = new QWidget(win->shell);
  win->shell->client->setObjectName("client");
  SetColours(win->shell->client, colours::kBlack, def.background);
  windows_.push_back(std::move(win));
  for (const ControlDef& d : def.controls) BuildControl(id, d);
  WindowShell* shell = windows_[id]->shell;
  // Designed without a frame: the outer size is the designed client size.
  shell->resize(def.client_width, def.client_height);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect avail = screen->availableGeometry();
    shell->move(avail.x() + (avail.width() - def.client_width) / 2,
                avail.y() + (avail.height() - def.client_height) / 2);
  }
  shell->Relayout();
  return id;
}

WindowId QtToolkit::OpenMainWindow(const WindowDef& def,
                                   WindowHandlers handlers) {
  const WindowId id = Build(def, std::move(handlers), nullptr);
  Window& w = *windows_[id];
  if (w.handlers.created) w.handlers.created(id);
  if (!ending_ && w.alive) w.shell->show();
  return id;
}

void QtToolkit::OpenModal(const WindowDef& def, WindowHandlers handlers,
                          WindowId owner) {
  const WindowId id = Build(def, std::move(handlers), WindowWidget(owner));
  Window* w = windows_[id].get();
  w->shell->setWindowModality(Qt::ApplicationModal);
  if (w->handlers.created) w->handlers.created(id);
  if (ending_ || !w->alive) return;
  w->shell->show();
  QEventLoop loop;
  w->modal_loop = &loop;
  loop.exec();
  w->modal_loop = nullptr;
}

WindowId QtToolkit::OpenWindow(const WindowDef& def, WindowHandlers handlers,
                               WindowId owner) {
  const WindowId id = Build(def, std::move(handlers), WindowWidget(owner));
  Window& w = *windows_[id];
  if (w.handlers.created) w.handlers.created(id);
  if (!ending_ && w.alive) w.shell->show();
  return id;
}

void QtToolkit::ActivateWindow(WindowId id) {
  QWidget* s = WindowWidget(id);
  if (!s || !windows_[id]->alive) return;
  if (s->isMinimized()) s->showNormal();
  s->raise();
  s->activateWindow();
}

void QtToolkit::Destroy(WindowId id, bool run_handler) {
  Window& w = *windows_[id];
  if (!w.alive) return;
  // The destroying handler lets events run; a close arriving then must not
  // run it a second time.
  if (w.closing && run_handler) return;
  w.closing = true;
  if (run_handler && w.handlers.destroying) w.handlers.destroying(id);
  w.alive = false;
  for (auto& c : controls_) {
    if (c->window != id || !c->timer) continue;
    c->timer->stop();
    c->period = 0;
  }
  if (w.modal_loop) w.modal_loop->quit();
  w.shell->hide();
  w.shell->deleteLater();
  if (!w.shell->parentWidget() && loop_running_) QCoreApplication::exit(0);
}

void QtToolkit::CloseWindow(WindowId w) {
  if (w < 0 || w >= static_cast<WindowId>(windows_.size())) return;
  Window& win = *windows_[w];
  if (!win.alive || win.closing) return;
  if (!ending_ && win.handlers.close_query) {
    win.closing = true;
    const bool go = win.handlers.close_query(w);
    win.closing = false;
    if (!go || !win.alive) return;
  }
  // Owned windows go before their owner.
  for (WindowId o = static_cast<WindowId>(windows_.size()) - 1; o > w; --o)
    if (windows_[o]->alive &&
        windows_[o]->shell->parentWidget() == windows_[w]->shell)
      CloseWindow(o);
  Destroy(w, !ending_);
}

void QtToolkit::CloseRequested(WindowId w) { CloseWindow(w); }

void QtToolkit::ClientResized(WindowId w) {
  Window& win = *windows_[w];
  if (win.alive && !ending_ && win.handlers.resized) win.handlers.resized(w);
}

int QtToolkit::RunMessageLoop() {
  if (ending_) return 0;
  bool any = false;
  for (auto& w : windows_) any = any || w->alive;
  if (!any) return 0;
  loop_running_ = true;
  const int code = QApplication::exec();
  loop_running_ = false;
  return ending_ ? 0 : code;
}

void QtToolkit::EndProgram() {
  ending_ = true;
  for (WindowId w = static_cast<WindowId>(windows_.size()) - 1; w >= 0; --w)
    Destroy(w, false);
  if (loop_running_) QCoreApplication::exit(0);
}

ControlId QtToolkit::Find(WindowId window, const std::string& name) const {
  if (window < 0 || window >= static_cast<WindowId>(windows_.size()))
    return kNoControl;
  const auto& m = windows_[window]->by_name;
  auto it = m.find(name);
  return it == m.end() ? kNoControl : it->second;
}

Text QtToolkit::GetText(ControlId id) const {
  Control* c = At(id);
  if (!c || !c->widget) return Text();
  QWidget* w = c->widget;
  if (auto* big = dynamic_cast<BigTextLabel*>(w))
    return FromQString(big->Text());
  if (auto* l = qobject_cast<QLabel*>(w)) return FromQString(l->text());
  if (auto* e = qobject_cast<QLineEdit*>(w)) return FromQString(e->text());
  if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
    const QVariant full = e->property(kFullTextProperty);
    if (full.isValid()) {
      const QByteArray bytes = full.toByteArray();
      return Text(bytes.constData(), static_cast<size_t>(bytes.size()));
    }
    QString t = e->toPlainText();
    t.replace("\n", "\r\n");
    return FromQString(t);
  }
  if (auto* b = qobject_cast<QAbstractButton*>(w))
    return FromQString(b->text());
  if (auto* g = qobject_cast<QGroupBox*>(w)) return FromQString(g->title());
  if (auto* wc = dynamic_cast<WrapCheckBox*>(w))
    return FromQString(wc->label->text());
  return Text();
}

void QtToolkit::SetText(ControlId id, const Text& text) {
  Control* c = At(id);
  if (!c || !c->widget) return;
  QWidget* w = c->widget;
  if (auto* e = qobject_cast<QPlainTextEdit*>(w);
      e && e->isReadOnly() && text.size() > kReadOnlyShownMax) {
    // Laying out a line without spaces takes time that grows with the square
    // of its length; no one reads past the first few thousand characters of
    // a hint, so only those are shown, and the text itself is kept whole.
    QString shown = ToQString(text.substr(0, kReadOnlyShownMax));
    if (shown.endsWith(QChar::ReplacementCharacter)) shown.chop(1);  // cut pair
    shown.replace("\r\n", "\n");
    e->setPlainText(shown);
    e->setProperty(
        kFullTextProperty,
        QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    return;
  }
  const QString t = ToQString(text);
  if (auto* big = dynamic_cast<BigTextLabel*>(w)) {
    big->SetText(t);
  } else if (auto* l = qobject_cast<QLabel*>(w)) {
    l->setText(t);
  } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
    e->setText(t);
  } else if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) {
    QString plain = t;
    pe->setProperty(kFullTextProperty, QVariant());
    plain.replace("\r\n", "\n");
    pe->setPlainText(plain);
  } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    b->setText(t);
  } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
    g->setTitle(t);
  } else if (auto* wc = dynamic_cast<WrapCheckBox*>(w)) {
    wc->label->setText(t);
  }
}

bool QtToolkit::IsEnabled(ControlId id) const {
  Control* c = At(id);
  if (!c) return false;
  if (c->action) return c->action->isEnabled();
  return c->widget ? c->widget->isEnabled() : c->enabled;
}

void QtToolkit::SetEnabled(ControlId id, bool on) {
  Control* c = At(id);
  if (!c) return;
  if (!on && c->widget) KeepFocusOffNextControl(c->widget);
  c->enabled = on;
  if (c->action) c->action->setEnabled(on);
  if (c->widget) c->widget->setEnabled(on);
}

bool QtToolkit::IsChecked(ControlId id) const {
  Control* c = At(id);
  if (!c || !c->widget) return false;
  if (auto* wc = dynamic_cast<WrapCheckBox*>(c->widget.data()))
    return wc->box->isChecked();
  if (auto* b = qobject_cast<QAbstractButton*>(c->widget))
    return b->isChecked();
  return false;
}

void QtToolkit::SetChecked(ControlId id, bool on) {
  Control* c = At(id);
  if (!c || !c->widget) return;
  if (auto* wc = dynamic_cast<WrapCheckBox*>(c->widget.data()))
    wc->box->setChecked(on);
  else if (auto* b = qobject_cast<QAbstractButton*>(c->widget))
    b->setChecked(on);
}

int QtToolkit::GetPage(ControlId id) const {
  Control* c = At(id);
  auto* s = c ? qobject_cast<QStackedWidget*>(c->widget) : nullptr;
  return s ? s->currentIndex() : 0;
}

void QtToolkit::SetPage(ControlId id, int page) {
  Control* c = At(id);
  auto* s = c ? qobject_cast<QStackedWidget*>(c->widget) : nullptr;
  if (!s || s->count() == 0) return;
  s->setCurrentIndex(std::clamp(page, 0, s->count() - 1));
}

Bytes QtToolkit::GetPicture(ControlId id) const {
  Control* c = At(id);
  return c ? c->picture : Bytes();
}

void QtToolkit::SetPicture(ControlId id, const Bytes& data) {
  Control* c = At(id);
  if (!c) return;
  c->picture = data;
  if (auto* box = dynamic_cast<PictureBox*>(c->widget.data())) box->Changed();
}

int QtToolkit::GetTimerPeriod(ControlId id) const {
  Control* c = At(id);
  return c ? c->period : 0;
}

void QtToolkit::SetTimerPeriod(ControlId id, int ms) {
  Control* c = At(id);
  if (!c || !c->timer) return;
  if (ms <= 0) {
    c->period = 0;
    c->timer->stop();
    return;
  }
  if (ms == c->period && c->timer->isActive()) return;
  c->period = ms;
  c->timer->start(ms);
}

Rect QtToolkit::GetRect(ControlId id) const {
  Control* c = At(id);
  if (!c || !c->widget) return {};
  const QRect g = c->widget->geometry();
  return {g.x(), g.y(), g.width(), g.height()};
}

void QtToolkit::SetRect(ControlId id, const Rect& r) {
  Control* c = At(id);
  if (!c || !c->widget) return;
  c->widget->setGeometry(r.left, r.top, std::max(0, r.width),
                         std::max(0, r.height));
}

int QtToolkit::GetScrollPos(ControlId id) const {
  Control* c = At(id);
  auto* s = c ? qobject_cast<QScrollBar*>(c->widget) : nullptr;
  return s ? s->value() : 0;
}

void QtToolkit::SetScrollPos(ControlId id, int pos) {
  Control* c = At(id);
  if (auto* s = c ? qobject_cast<QScrollBar*>(c->widget) : nullptr)
    s->setValue(pos);
}

void QtToolkit::SetFocus(ControlId id) {
  Control* c = At(id);
  if (c && c->widget) c->widget->setFocus(Qt::OtherFocusReason);
}

ControlId QtToolkit::Focus() const {
  QWidget* f = QApplication::focusWidget();
  if (!f) return kNoControl;
  for (ControlId id = 0; id < static_cast<ControlId>(controls_.size()); ++id)
    if (controls_[id]->widget == f) return id;
  return kNoControl;
}

Colour QtToolkit::GetTextColour(ControlId id) const {
  Control* c = At(id);
  return c ? c->colour : Colour();
}

void QtToolkit::SetTextColour(ControlId id, Colour colour) {
  Control* c = At(id);
  if (!c || !c->widget) return;
  c->colour = colour;
  SetColours(c->widget, colour, std::nullopt);
}

Rect QtToolkit::GetWindowRect(WindowId w) const {
  QWidget* s = WindowWidget(w);
  if (!s) return {};
  const QRect g = s->geometry();
  return {g.x(), g.y(), g.width(), g.height()};
}

void QtToolkit::SetWindowRect(WindowId w, const Rect& r) {
  QWidget* s = WindowWidget(w);
  if (!s) return;
  if (windows_[w]->fixed)
    s->setFixedSize(std::max(0, r.width), std::max(0, r.height));
  s->setGeometry(r.left, r.top, std::max(0, r.width), std::max(0, r.height));
}

std::pair<int, int> QtToolkit::GetClientSize(WindowId w) const {
  QWidget* c = ClientWidget(w);
  if (!c) return {0, 0};
  windows_[w]->shell->Relayout();
  return {c->width(), c->height()};
}

void QtToolkit::SetBorderStyle(WindowId w, BorderStyle style) {
  Window& win = *windows_[w];
  win.border = style;
  // An owned window is a dialog, so the window system keeps it above its
  // owner (a plain window would carry no transient-for hint).
  Qt::WindowFlags f = win.shell->parentWidget() ? Qt::Dialog : Qt::Window;
  if (style == BorderStyle::kFixedTool) f = Qt::Tool;
  if (style != BorderStyle::kNone) {
    f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint |
         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (win.def.minimise_box) f |= Qt::WindowMinimizeButtonHint;
    if (win.def.maximise_box) f |= Qt::WindowMaximizeButtonHint;
  } else {
    f |= Qt::FramelessWindowHint;
  }
  const bool visible = win.shell->isVisible();
  win.shell->setWindowFlags(f);
  // A window manager will not maximise a window pinned to one size, so a
  // fixed frame with a maximise box is left free to change its size.
  win.fixed = (style == BorderStyle::kFixed ||
               style == BorderStyle::kFixedTool) &&
              !win.def.maximise_box;
  if (win.fixed) win.shell->setFixedSize(win.shell->size());
  win.shell->Relayout();
  if (visible) win.shell->show();
}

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

void QtToolkit::ProcessEvents() { QCoreApplication::processEvents(); }

void QtToolkit::SetClipboardText(const Text& text) {
  QString t = ToQString(text);
  QGuiApplication::clipboard()->setText(t);
}

void QtToolkit::ListAdd(ControlId id, const Text& item) {
  Control* c = At(id);
  if (auto* l = c ? qobject_cast<QListWidget*>(c->widget) : nullptr)
    l->addItem(ToQString(item));
  if (auto* b = c ? qobject_cast<QComboBox*>(c->widget) : nullptr)
    b->addItem(ToQString(item));
}

int QtToolkit::ListSelected(ControlId id) const {
  Control* c = At(id);
  if (auto* b = c ? qobject_cast<QComboBox*>(c->widget) : nullptr)
    return b->currentIndex();
  auto* l = c ? qobject_cast<QListWidget*>(c->widget) : nullptr;
  if (!l || l->selectedItems().isEmpty()) return -1;
  return l->currentRow();
}

Text QtToolkit::ListItem(ControlId id, int index) const {
  Control* c = At(id);
  if (auto* b = c ? qobject_cast<QComboBox*>(c->widget) : nullptr)
    return index < 0 || index >= b->count() ? Text()
                                            : FromQString(b->itemText(index));
  auto* l = c ? qobject_cast<QListWidget*>(c->widget) : nullptr;
  if (!l || index < 0 || index >= l->count()) return Text();
  return FromQString(l->item(index)->text());
}

void QtToolkit::ListSelect(ControlId id, int index) {
  Control* c = At(id);
  if (auto* b = c ? qobject_cast<QComboBox*>(c->widget) : nullptr)
    b->setCurrentIndex(index < b->count() ? index : -1);
  if (auto* l = c ? qobject_cast<QListWidget*>(c->widget) : nullptr) {
    if (index >= 0 && index < l->count())
      l->setCurrentRow(index);
    else
      l->clearSelection();
  }
}

void QtToolkit::SetChart(ControlId id, const ChartData& data) {
  Control* c = At(id);
  if (auto* chart = c ? dynamic_cast<ChartWidget*>(c->widget.data()) : nullptr)
    chart->SetData(data);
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

uint32_t QtToolkit::UptimeMs() const {
  using namespace std::chrono;
  return static_cast<uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch())
          .count());
}

}  // namespace velquist
