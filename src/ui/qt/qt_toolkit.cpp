/*
 * Builds Qt windows from WindowDef records and serves the program's toolkit calls on them,
 * addressed by WindowId and ControlId. Build makes a WindowShell for each window, a menu bar over
 * a client widget, then BuildControl turns each ControlDef in order into a widget, timer or menu
 * action, parented to the widget of its named parent when that was built earlier, and wires its
 * signals to Dispatch, which finds the window's handler by control name and event kind. Text
 * crosses the boundary as GBK bytes through ToQString and FromQString. Closing goes through
 * CloseWindow and Destroy, which ask and run the window's handlers, close owned windows first and
 * end the event loop when a window without a parent goes; EndProgram sets ending_, after which no
 * handler runs. Helper widgets draw the large time digits, pictures, links and wrapping check
 * boxes.
 */
#include "ui/qt/qt_toolkit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFontDatabase>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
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
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <set>

#include "ui/config.h"

namespace velquist {

// The codecs are looked up once: the stopwatch converts a text 100 times a
// second.
QString ToQString(const Text& gbk) {
  static QStringDecoder decode("GBK");
  // Resetting clears any partial multibyte sequence left by the previous call, so one text's
  // cut-off byte cannot spill into the next.
  decode.resetState();
  return decode(QByteArrayView(gbk.data(), static_cast<qsizetype>(gbk.size())));
}

Text FromQString(const QString& s) {
  static QStringEncoder encode("GBK");
  // The encoder is reset for the same reason as the decoder above.
  encode.resetState();
  const QByteArray b = encode(s);
  return Text(b.constData(), static_cast<size_t>(b.size()));
}

namespace {

// The most bytes of its text that a read-only multi-line box lays out.
constexpr size_t kReadOnlyShownMax = 4096;
// Where such a box keeps its whole text.
constexpr char kFullTextProperty[] = "velquistFullText";

QColor FromBgr(uint32_t bgr) {
  // Colours are held with red in the low byte and blue in the third, so 0xFF0000 becomes pure blue
  // and 0x000080 a dark red.
  return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

void SetColours(QWidget* w, uint32_t text, uint32_t background) {
  // Black on the application's white needs no palette of its own; most of
  // the window's controls are that, and own palettes make start-up slower.
  if (text == kBlack && (background == kWhite || background == kNoColour) &&
      !w->testAttribute(Qt::WA_SetPalette)) {
    // Check boxes and radio buttons fill with the button colour; they are
    // left transparent over their white parent instead.
    if (background == kWhite && !qobject_cast<QCheckBox*>(w) &&
        !qobject_cast<QRadioButton*>(w))
      w->setAutoFillBackground(true);
    return;
  }
  // Any other combination gets its own palette: every text role takes the text colour, and the
  // background is set only when one is given.
  QPalette pal = w->palette();
  pal.setColor(QPalette::WindowText, FromBgr(text));
  pal.setColor(QPalette::Text, FromBgr(text));
  pal.setColor(QPalette::ButtonText, FromBgr(text));
  if (background != kNoColour) {
    pal.setColor(QPalette::Window, FromBgr(background));
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
      pal.setColor(QPalette::Button, FromBgr(background));
    w->setAutoFillBackground(true);
  }
  w->setPalette(pal);
}

// The installed family of that name; font databases may add the foundry in
// brackets ("Nimbus Sans Narrow [urw]").
QString InstalledFamily(const QString& name) {
  // An exact case-insensitive match wins first, then a family with a bracketed foundry after the
  // name; an empty string means neither is installed.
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
  // The requested face is tried first, then its fallbacks in order; the first installed one is
  // returned, and an empty result leaves the caller's family unchanged.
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
  // Starts from the application font set in the constructor, so a def with no face or height keeps
  // its family and 11-pixel size.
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
  // Only a positive pixel height replaces the application size.
  if (def.pixel_height > 0) f.setPixelSize(def.pixel_height);
  return f;
}

int KeyCode(const QKeyEvent* e) {
  // Maps Qt keys to the codes the program's handlers compare against: Return and Enter give 13,
  // Escape 27, Backspace 8, Tab 9, and any other key the low 16 bits of Qt's key code.
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
      return 9;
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
    // An unchanged text repaints nothing.
    if (t == text_) return;
    const QRegion dirty = Changed(text_, t);
    text_ = t;
    update(dirty);
  }

 protected:
  void changeEvent(QEvent* e) override {
    // Cached glyphs carry the old colour and font, so they are dropped when either changes and
    // redrawn on the next paint.
    if (e->type() == QEvent::PaletteChange || e->type() == QEvent::FontChange)
      glyphs_.clear();
    QWidget::changeEvent(e);
  }
  void paintEvent(QPaintEvent* e) override {
    QPainter painter(this);
    // The whole background is filled because the opaque-paint attribute leaves nothing drawn below
    // this widget.
    painter.fillRect(rect(), palette().window());
    // The text is centred: in a label 288 wide, text 200 wide starts at x = 44; text wider than
    // the label starts at a negative x.
    int x = Left(text_);
    painter.setClipRegion(e->region());
    const QRect clip = e->region().boundingRect();
    for (QChar ch : text_) {
      const int w = Width(ch);
      // A text far wider than the label draws only what can be seen.
      if (x > clip.right()) break;
      if (x + w >= clip.left()) {
        // Time characters come from the glyph cache; any other character is drawn as a path on
        // each paint.
        if (IsTimeChar(ch)) {
          const QPixmap& pm = Glyph(ch);
          // The pixmap's height is in device pixels, so it is divided by the ratio before centring
          // vertically.
          painter.drawPixmap(x, (height() - pm.height() / dpr_) / 2, pm);
        } else {
          const QSizeF size = GlyphSize(ch);
          painter.save();
          painter.translate(x,
                            (height() - static_cast<int>(size.height())) / 2);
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
    // The outline grows with the font: a 96-pixel font gets 2, and anything under 96 pixels gets
    // 1.
    return std::max<qreal>(1.0, font().pixelSize() / 48.0);
  }
  QSizeF GlyphSize(QChar ch) const {
    // A glyph's cell is its advance and line height plus the outline on both sides, so a 96-pixel
    // digit gains 4 pixels each way.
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
    // The baseline sits at outline plus ascent so the outline above the tallest glyph stays inside
    // the cell.
    path.addText(outline, outline + fm.ascent(), font(), QString(ch));
    const QColor colour = palette().color(QPalette::WindowText);
    // Without an outline the glyph is only filled.
    if (outlined_)
      p.setPen(QPen(colour.darker(250), outline, Qt::SolidLine, Qt::RoundCap,
                    Qt::RoundJoin));
    else
      p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
  }
  int Width(QChar ch) {
    // A time character's width is its cached pixmap's width in layout pixels; asking also fills
    // the cache.
    if (IsTimeChar(ch)) return Glyph(ch).width() / dpr_;
    const qreal dpr = devicePixelRatioF();
    // Other characters are rounded in device pixels and converted back, matching how a pixmap of
    // that cell would be sized.
    return static_cast<int>(qRound(GlyphSize(ch).width() * dpr) / dpr);
  }
  int Left(const QString& t) {
    int width = 0;
    for (QChar ch : t) width += Width(ch);
    return (this->width() - width) / 2;
  }
  // The part of the label that differs between the two texts.
  QRegion Changed(const QString& before, const QString& after) {
    int x = Left(before);
    // A different length or starting x shifts every character, so the whole label is repainted:
    // "9.99" to "10.00" repaints all of it.
    if (before.size() != after.size() || x != Left(after)) return rect();
    QRegion dirty;
    for (qsizetype i = 0; i < after.size(); ++i) {
      const int w = Width(after[i]);
      if (w != Width(before[i])) return rect();
      // Only cells whose character changed are marked: "1.23" to "1.24" repaints just the last
      // cell.
      if (after[i] != before[i]) dirty += QRect(x, 0, w, height());
      x += w;
    }
    return dirty;
  }

  const QPixmap& Glyph(QChar ch) {
    auto it = glyphs_.find(ch.unicode());
    if (it != glyphs_.end()) return it->second;
    // dpr_ holds the ratio at which the latest glyph was drawn, which Width and paintEvent divide
    // pixmap sizes by.
    dpr_ = devicePixelRatioF();
    QPixmap pm((GlyphSize(ch) * dpr_).toSize());
    pm.setDevicePixelRatio(dpr_);
    // Transparent so the label's own background shows around the glyph.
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
    // New bytes: the next paint decodes and scales afresh.
    decoded_ = false;
    scaled_ = QPixmap();
    update();
  }
  bool ShowsPicture() {
    // Decodes on demand, so the answer also fills the cache; it is false when there are no bytes
    // or they do not load as an image.
    Decode();
    return !scaled_.isNull();
  }

 protected:
  // A new size discards the scaled copy's validity; the next paint decodes again at the new size.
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
    // Empty or unloadable bytes leave scaled_ null, so paint draws nothing; decoded_ is already
    // set, so no retry happens until Changed or a resize.
    if (bytes_->empty() ||
        !image.loadFromData(reinterpret_cast<const uchar*>(bytes_->data()),
                            static_cast<int>(bytes_->size())))
      return;
    // The image is stretched to the box exactly, ignoring its aspect ratio.
    if (image.size() != size())
      image =
          image.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled_ = QPixmap::fromImage(image);
  }

  // Points at the owning Control's picture; each Control lives behind its own unique_ptr, so this
  // address stays put while controls_ grows.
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
  static constexpr uint32_t normal_ = 0xFF0000;   // blue
  static constexpr uint32_t hover_ = 0xC295B9;    // RGB(185,149,194)
  static constexpr uint32_t visited_ = 0x000080;  // RGB(128,0,0)
  // current records the colour last painted.
  uint32_t current = normal_;
  bool visited = false;

  void Paint(uint32_t bgr) {
    current = bgr;
    SetColours(this, bgr, kWhite);
  }

 protected:
  void enterEvent(QEnterEvent*) override { Paint(hover_); }
  // Once a link has opened, leaving shows the visited colour again.
  void leaveEvent(QEvent*) override { Paint(visited ? visited_ : normal_); }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton) return;
    // Only a left-button release opens the target, and the link counts as visited only when the
    // desktop accepted the URL.
    if (QDesktopServices::openUrl(QUrl(QString::fromStdString(target_)))) {
      visited = true;
      Paint(visited_);
    } else {
      Paint(visited ? visited_ : normal_);
    }
  }

 private:
  std::string target_;
};

// A check box whose long caption wraps over the box.
class WrapCheckBox : public QWidget {
 public:
  // The box takes an 18-pixel strip at the left and the label the rest: a control 288 wide leaves
  // the label 270.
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
    // A click on the caption goes through the box's click(), which emits clicked, so the control's
    // handler runs exactly as for a click on the box.
    if (e->button() == Qt::LeftButton && isEnabled()) box->click();
  }
};

}  // namespace

struct QtToolkit::Control {
  WindowId window;
  ControlDef def;
  // QPointer turns null once Qt deletes the widget, as happens after Destroy hands the shell to
  // deleteLater, which is why the accessors below check it.
  QPointer<QWidget> widget;
  // A timer is owned by its window's shell; period records the interval last started and is 0
  // while stopped.
  QTimer* timer = nullptr;
  // Set only for menu items; their enabled state lives in the action, not a widget.
  QAction* action = nullptr;
  // A PictureBox reads these bytes through a pointer, so SetPicture updates them in place.
  Bytes picture;
  int period = 0;
  // The text colour last set, in the same byte order FromBgr expects.
  uint32_t colour = 0;
  // The requested enabled state, reported by IsEnabled for a control without widget or action.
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
    // The menu bar takes its preferred height at the top and the client the rest: a shell 540 high
    // with a 20-pixel bar leaves the client 520.
    const int top = menu ? menu->sizeHint().height() : 0;
    if (menu) menu->setGeometry(0, 0, width(), top);
    if (client)
      client->setGeometry(0, top, std::max(0, width()),
                          std::max(0, height() - top));
  }

 protected:
  void closeEvent(QCloseEvent* e) override {
    // The window system's close is always refused here; CloseRequested decides, so a close query
    // can veto and Destroy does the hiding and deleting.
    e->ignore();
    tk_->CloseRequested(id_);
  }
  void resizeEvent(QResizeEvent*) override {
    Relayout();
    // The handler runs after the relayout, so it sees the new client size.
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
  // The style last given to SetBorderStyle; 0 means no frame.
  int border = 0;
  bool alive = true;
  // Set from the first close until the window is gone: a second close
  // (a bouncing exit click) and the controls' events are ignored meanwhile.
  bool closing = false;
  // True while the shell is pinned to one size; SetWindowRect then pins each new size so the
  // change holds.
  bool fixed = false;
  // Set while OpenModal's nested loop runs, so Destroy can quit it.
  QEventLoop* modal_loop = nullptr;
  std::map<std::string, ControlId> by_name;
};

QtToolkit::QtToolkit() {
  // A small interface font close to the classic dialog font, with a face
  // that has the Chinese characters.
  QFont f = QApplication::font();
  // The first installed face in the list becomes the application family; if none is installed the
  // default family stays.
  for (const char* face : {"Microsoft YaHei", "SimSun", "WenQuanYi Micro Hei",
                           "Noto Sans CJK SC", "Droid Sans Fallback"}) {
    const QString found = InstalledFamily(QString::fromUtf8(face));
    if (!found.isEmpty()) {
      f.setFamily(found);
      break;
    }
  }
  // Every control uses 11 pixels unless its def gives a height, which MakeFont applies.
  f.setPixelSize(11);
  QApplication::setFont(f);
  // Labels, check boxes and panels draw on white unless told otherwise.
  QPalette pal = QApplication::palette();
  // A white Window role makes every widget that fills its background do so in white.
  pal.setColor(QPalette::Window, Qt::white);
  QApplication::setPalette(pal);
}
QtToolkit::~QtToolkit() {
  // Only shells of live windows are deleted here, taking their child widgets and timers with them;
  // closed ones were handed to deleteLater by Destroy.
  for (auto& w : windows_)
    if (w->alive && w->shell) delete w->shell;
}

QtToolkit::Control* QtToolkit::At(ControlId c) const {
  // An id outside controls_ gives null, which every accessor below treats as no control.
  if (c < 0 || c >= static_cast<ControlId>(controls_.size())) return nullptr;
  return controls_[c].get();
}

QWidget* QtToolkit::Widget(ControlId c) const {
  Control* ctl = At(c);
  // Null for timers and menu items, and once Qt has deleted the widget.
  return ctl ? ctl->widget.data() : nullptr;
}

bool QtToolkit::PictureShown(ControlId c) const {
  auto* box = dynamic_cast<PictureBox*>(Widget(c));
  // True only for a picture box whose bytes decode to an image.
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

int QtToolkit::Dispatch(ControlId id, EventKind kind, int arg) {
  Control* c = At(id);
  if (!c) return kCharPass;
  Window& w = *windows_[c->window];
  // No handler runs for a dead or closing window or once the program is ending; kCharPass then
  // leaves a typed character to the widget.
  if (!w.alive || w.closing || ending_) return kCharPass;
  auto it = w.handlers.on.find({c->def.name, kind});
  if (it == w.handlers.on.end()) return kCharPass;
  // Copied before the call because the handler may close the window and with it the table the
  // handler came from.
  auto handler = it->second;
  return handler(arg);
}

void QtToolkit::BuildControl(WindowId wid, const ControlDef& d) {
  Window& win = *windows_[wid];
  // The id is the index this control takes at the push_back below, and every signal connection
  // captures it.
  const ControlId id = static_cast<ControlId>(controls_.size());
  auto ctl = std::make_unique<Control>();
  ctl->window = wid;
  ctl->def = d;
  ctl->colour = d.text_colour;
  ctl->enabled = d.enabled;
  // A duplicate name within one window leaves by_name pointing at the later control.
  win.by_name[d.name] = id;

  // The client area is the default parent; a named parent is used only if it was defined earlier
  // and has a widget, otherwise the control falls back to the client.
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
      // Labels with a font of 48 pixels or more are drawn by BigTextLabel; only the time face gets
      // the dark outline.
      if (d.font.pixel_height >= 48) {
        // Large digits, always centred on one line.
        w = new BigTextLabel(caption, parent,
                             d.font.face == config::kTimeFontFace);
        SetColours(w, d.text_colour, d.background);
        break;
      }
      auto* l = new QLabel(caption, parent);
      Qt::Alignment a = d.align == HAlign::kCenter  ? Qt::AlignHCenter
                        : d.align == HAlign::kRight ? Qt::AlignRight
                                                    : Qt::AlignLeft;
      // A wrapped label is top-aligned; vertical centring needs v_center and no wrapping.
      a |= (d.v_center && !d.word_wrap) ? Qt::AlignVCenter : Qt::AlignTop;
      l->setAlignment(a);
      l->setWordWrap(d.word_wrap);
      // Plain text format, so captions are never read as rich text.
      l->setTextFormat(Qt::PlainText);
      SetColours(l, d.text_colour, d.background);
      w = l;
      break;
    }
    case ControlKind::kButton: {
      auto* b = new QPushButton(caption, parent);
      // With auto-default off, focusing a button does not make it the window's default for Enter.
      b->setAutoDefault(false);
      QObject::connect(b, &QPushButton::clicked,
                       [this, id] { Dispatch(id, EventKind::kClick, 0); });
      w = b;
      break;
    }
    case ControlKind::kEdit: {
      if (d.multi_line) {
        auto* e = new QPlainTextEdit(caption, parent);
        e->setReadOnly(d.read_only);
        e->setLineWrapMode(d.word_wrap ? QPlainTextEdit::WidgetWidth
                                       : QPlainTextEdit::NoWrap);
        e->setVerticalScrollBarPolicy(d.v_scroll_bar ? Qt::ScrollBarAlwaysOn
                                                     : Qt::ScrollBarAlwaysOff);
        e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // A 2-pixel document margin keeps the text close to the box's edge.
        e->document()->setDocumentMargin(2);
        w = e;
      } else {
        auto* e = new QLineEdit(caption, parent);
        e->setReadOnly(d.read_only);
        e->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        e->setTextMargins(0, 0, 0, 0);
        // A max_length of 0 sets no limit.
        if (d.max_length > 0) e->setMaxLength(d.max_length);
        w = e;
      }
      class Filter : public QObject {
       public:
        Filter(QtToolkit* tk, ControlId id, bool digits)
            : QObject(nullptr), tk_(tk), id_(id), digits_(digits) {}
        bool eventFilter(QObject* o, QEvent* ev) override {
          // Losing focus forgets the keys pressed here, so a release after focus returns does not
          // count as this box's key.
          if (ev->type() == QEvent::FocusOut) pressed_.clear();
          if (ev->type() == QEvent::KeyRelease) {
            // Only a key pressed here counts, once: the Enter that closed a
            // message box is released here too and must not act again.
            auto* k = static_cast<QKeyEvent*>(ev);
            // An auto-repeat release or one whose press was not seen here is passed on with no
            // kKeyUp; the release event is never consumed.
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
          // Codes below 32, backspace included, go to the editor with no kChar; only printable
          // characters reach the handler.
          if (code < 32 && code != 8) return false;  // editing keys
          if (code == 8) return false;
          // Returning true consumes the key, so a digits-only box never receives letters and no
          // handler sees them.
          if (digits_ && !(code >= '0' && code <= '9') && code != '-')
            return true;
          const int r = tk_->Dispatch(id_, EventKind::kChar, code);
          // A handler result of 0 swallows the key; a different code is inserted in its place in a
          // one-line box and dropped in a multi-line one; kCharPass or the same code lets the
          // widget insert the key itself.
          if (r == 0) return true;
          if (r != kCharPass && r != code) {
            if (auto* e = qobject_cast<QLineEdit*>(o))
              e->insert(QString(QChar(r)));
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
      // Parented to its widget, so the filter is deleted with it.
      f->setParent(w);
      w->installEventFilter(f);
      // Edits get only their text colour; their background stays the style's.
      SetColours(w, d.text_colour, kNoColour);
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
      // Created without parent; addWidget gives it to the stack, which also sets its geometry.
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
      // The box reads ctl->picture through a pointer, so pictures set later show without
      // rebuilding it.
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
      // With tracking on, the handler runs during a drag, not only when the thumb is released.
      s->setTracking(true);
      // valueChanged fires for SetScrollPos as well as for the user, and only when the value
      // actually changes.
      QObject::connect(s, &QScrollBar::valueChanged, [this, id](int v) {
        Dispatch(id, EventKind::kScroll, v);
      });
      w = s;
      break;
    }
    case ControlKind::kTimer: {
      // Timers have no widget and do not run until SetTimerPeriod starts them.
      ctl->timer = new QTimer(win.shell);
      // The precise type asks Qt for millisecond accuracy rather than letting it coarsen
      // intervals.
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
    case ControlKind::kMenu: {
      // The first menu creates the bar; keeping it non-native leaves it inside the shell, where
      // Relayout places it.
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
      // A menu item whose parent is not a menu built earlier gets no action and no widget.
      if (!m) break;
      QAction* a = m->addAction(caption);
      a->setObjectName(QString::fromStdString(d.name));
      // For menu items target holds the shortcut text, such as "Ctrl+Z"; adding the action to the
      // shell makes the shortcut work in that window while the menu is closed.
      if (!d.target.empty()) {
        a->setShortcut(QKeySequence(QString::fromStdString(d.target)));
        a->setShortcutContext(Qt::WindowShortcut);
        win.shell->addAction(a);
      }
      QObject::connect(a, &QAction::triggered,
                       [this, id] { Dispatch(id, EventKind::kClick, 0); });
      ctl->action = a;
      break;
    }
  }
  if (w) {
    w->setObjectName(QString::fromStdString(d.name));
    // Menus and pages are placed by their menu bar and stack, not by the def's rect.
    if (d.kind != ControlKind::kMenu && d.kind != ControlKind::kPage)
      w->setGeometry(d.left, d.top, d.width, d.height);
    // A font is set only when the def names a face or a height; otherwise the widget inherits the
    // 11-pixel application font.
    if (d.font.face.size() || d.font.pixel_height) w->setFont(MakeFont(d.font));
    w->setEnabled(d.enabled);
    // Children show with their window; only a page is hidden by its stack.
  }
  // Timers and menu items leave w null, so their control has no widget.
  ctl->widget = w;
  controls_.push_back(std::move(ctl));
}

WindowId QtToolkit::Build(const WindowDef& def, WindowHandlers handlers,
                          QWidget* owner) {
  const WindowId id = static_cast<WindowId>(windows_.size());
  auto win = std::make_unique<Window>();
  win->def = def;
  win->handlers = std::move(handlers);
  // A null owner makes a top-level window; an owner makes this an owned window, which CloseWindow
  // closes before its owner and whose closing never ends the application loop.
  win->shell = new WindowShell(this, id, owner);
  win->shell->setObjectName(QString::fromStdString(def.name));
  win->shell->setWindowTitle(ToQString(def.title));
  // Qt never deletes the shell on close; Destroy schedules the deletion itself.
  win->shell->setAttribute(Qt::WA_DeleteOnClose, false);
  win->shell->client = new QWidget(win->shell);
  win->shell->client->setObjectName("client");
  SetColours(win->shell->client, kBlack, def.background);
  // The window is stored before its controls are built, because BuildControl reaches it through
  // windows_[wid].
  windows_.push_back(std::move(win));
  for (const ControlDef& d : def.controls) BuildControl(id, d);
  WindowShell* shell = windows_[id]->shell;
  // Designed without a frame: the outer size is the designed client size.
  shell->resize(def.client_width, def.client_height);
  // Centred on the primary screen's available area: 848×540 in 1920×1040 lands at (536, 250).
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
  // created runs before the window is shown, and may close it or end the program, in which case it
  // is never shown.
  if (w.handlers.created) w.handlers.created(id);
  if (!ending_ && w.alive) w.shell->show();
  return id;
}

void QtToolkit::OpenModal(const WindowDef& def, WindowHandlers handlers,
                          WindowId owner) {
  const WindowId id = Build(def, std::move(handlers), WindowWidget(owner));
  Window* w = windows_[id].get();
  // Application-modal, so input to every other window is blocked while it is up.
  w->shell->setWindowModality(Qt::ApplicationModal);
  if (w->handlers.created) w->handlers.created(id);
  if (ending_ || !w->alive) return;
  w->shell->show();
  QEventLoop loop;
  w->modal_loop = &loop;
  // The nested loop runs until Destroy quits it, so OpenModal returns only after the dialog is
  // gone.
  loop.exec();
  w->modal_loop = nullptr;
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
  // Stopping the window's timers means no tick arrives after it is gone.
  for (auto& c : controls_)
    if (c->window == id && c->timer) c->timer->stop();
  if (w.modal_loop) w.modal_loop->quit();
  w.shell->hide();
  // Deletion waits for the event loop, since Destroy may be running inside a handler of one of the
  // shell's own widgets.
  w.shell->deleteLater();
  // Only a window without a parent ends the application loop, and only while RunMessageLoop is
  // inside exec.
  if (!w.shell->parentWidget() && loop_running_) QCoreApplication::exit(0);
}

void QtToolkit::CloseWindow(WindowId w) {
  if (w < 0 || w >= static_cast<WindowId>(windows_.size())) return;
  Window& win = *windows_[w];
  if (!win.alive || win.closing) return;
  // closing is held during the query, so a second close arriving while the query runs events
  // returns at once; a refusal, or a query that closed the window itself, stops here.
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
  // While the program ends, the destroying handler is not run.
  Destroy(w, !ending_);
}

// A close from the window system takes the same path as the program's own CloseWindow.
void QtToolkit::CloseRequested(WindowId w) { CloseWindow(w); }

void QtToolkit::ClientResized(WindowId w) {
  Window& win = *windows_[w];
  if (win.alive && !ending_ && win.handlers.resized) win.handlers.resized(w);
}

int QtToolkit::RunMessageLoop() {
  if (ending_) return 0;
  bool any = false;
  // With no live window exec would never return, so 0 is returned without entering it.
  for (auto& w : windows_) any = any || w->alive;
  if (!any) return 0;
  loop_running_ = true;
  const int code = QApplication::exec();
  loop_running_ = false;
  // Once the program is ending the result is 0 whatever exit code the loop returned.
  return ending_ ? 0 : code;
}

void QtToolkit::EndProgram() {
  ending_ = true;
  // Newest first, so owned windows go before their owners; no handler runs.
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
    // A truncated read-only box returns the whole text SetText stored, as the bytes it was given.
    const QVariant full = e->property(kFullTextProperty);
    if (full.isValid()) {
      const QByteArray bytes = full.toByteArray();
      return Text(bytes.constData(), static_cast<size_t>(bytes.size()));
    }
    QString t = e->toPlainText();
    // Line breaks come back as CRLF, the form SetText received them in.
    t.replace("\n", "\r\n");
    return FromQString(t);
  }
  if (auto* b = qobject_cast<QAbstractButton*>(w))
    return FromQString(b->text());
  if (auto* g = qobject_cast<QGroupBox*>(w)) return FromQString(g->title());
  // WrapCheckBox is a plain widget, so it matches none of the Qt casts above and is checked by its
  // own type.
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
    // Cutting at 4096 bytes can split a two-byte character, whose lone lead byte decodes to a
    // replacement character; that character is removed.
    if (shown.endsWith(QChar::ReplacementCharacter)) shown.chop(1);  // cut pair
    shown.replace("\r\n", "\n");
    e->setPlainText(shown);
    // The full bytes are kept on the widget for GetText.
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
  } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
    QString plain = t;
    // A text short enough to show whole clears any stored full text, so GetText reads the box
    // again.
    e->setProperty(kFullTextProperty, QVariant());
    plain.replace("\r\n", "\n");
    e->setPlainText(plain);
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
  // A menu item answers through its action; a control with a widget through the widget; otherwise
  // the recorded flag.
  if (c->action) return c->action->isEnabled();
  return c->widget ? c->widget->isEnabled() : c->enabled;
}

void QtToolkit::SetEnabled(ControlId id, bool on) {
  Control* c = At(id);
  if (!c) return;
  c->enabled = on;
  if (c->action) c->action->setEnabled(on);
  if (c->widget) c->widget->setEnabled(on);
}

bool QtToolkit::IsChecked(ControlId id) const {
  Control* c = At(id);
  if (!c || !c->widget) return false;
  // A wrapping check box is checked through its inner box.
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
  // The page is clamped to those present: with two pages, 5 shows page 1.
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
  // Zero or a negative period stops the timer.
  if (ms <= 0) {
    c->period = 0;
    c->timer->stop();
    return;
  }
  // The same period on a running timer is left alone, so repeated calls do not restart its
  // interval; any other value restarts it.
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
  // Negative sizes become 0.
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
  // QScrollBar clamps to its range, and a changed value runs the scroll handler through
  // valueChanged.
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
  // A linear scan; a focus widget that belongs to no control gives kNoControl.
  for (ControlId id = 0; id < static_cast<ControlId>(controls_.size()); ++id)
    if (controls_[id]->widget == f) return id;
  return kNoControl;
}

uint32_t QtToolkit::GetTextColour(ControlId id) const {
  Control* c = At(id);
  return c ? c->colour : 0;
}

void QtToolkit::SetTextColour(ControlId id, uint32_t bgr) {
  Control* c = At(id);
  if (!c || !c->widget) return;
  c->colour = bgr;
  // Only the text colour changes; the background is left as it was.
  SetColours(c->widget, bgr, kNoColour);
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
  // A pinned window is pinned to the new size first, or the geometry change could not take effect.
  if (windows_[w]->fixed)
    s->setFixedSize(std::max(0, r.width), std::max(0, r.height));
  s->setGeometry(r.left, r.top, std::max(0, r.width), std::max(0, r.height));
}

std::pair<int, int> QtToolkit::GetClientSize(WindowId w) const {
  QWidget* c = ClientWidget(w);
  if (!c) return {0, 0};
  // Laying out first makes the client size reflect the shell even before a resize event has
  // arrived.
  windows_[w]->shell->Relayout();
  return {c->width(), c->height()};
}

void QtToolkit::SetBorderStyle(WindowId w, int style) {
  Window& win = *windows_[w];
  win.border = style;
  // An owned window is a dialog, so the window system keeps it above its
  // owner (a plain window would carry no transient-for hint).
  Qt::WindowFlags f = win.shell->parentWidget() ? Qt::Dialog : Qt::Window;
  // Styles 3 and 4 make a tool window; 0 is frameless; any other non-zero style gets a title,
  // system menu and close button, plus minimise and maximise buttons as the def asks.
  if (style == 3 || style == 4) f = Qt::Tool;
  if (style != 0) {
    f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint |
         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (win.def.minimise_box) f |= Qt::WindowMinimizeButtonHint;
    if (win.def.maximise_box) f |= Qt::WindowMaximizeButtonHint;
  } else {
    f |= Qt::FramelessWindowHint;
  }
  // Changing the flags hides a visible window, so it is shown again afterwards.
  const bool visible = win.shell->isVisible();
  win.shell->setWindowFlags(f);
  // A window manager will not maximise a window pinned to one size, so a
  // fixed frame with a maximise box is left free to change its size.
  win.fixed = (style == 2 || style == 4 || style == 6) && !win.def.maximise_box;
  // Styles 2, 4 and 6 pin the current size unless the def has a maximise box.
  if (win.fixed) win.shell->setFixedSize(win.shell->size());
  win.shell->Relayout();
  if (visible) win.shell->show();
}

int QtToolkit::MessageBox(const Text& text, int kind, const Text& title) {
  QWidget* parent = nullptr;
  // The last live visible window in id order becomes the parent, so a box raised over an open
  // dialog sits on that dialog.
  for (auto& w : windows_)
    if (w->alive && w->shell->isVisible()) parent = w->shell;
  QMessageBox box(parent);
  box.setWindowTitle(ToQString(title));
  QString t = ToQString(text);
  t.replace("\r\n", "\n");
  box.setText(t);
  box.setTextFormat(Qt::PlainText);
  if (kind == kMbYesNoQuestion) {
    box.setIcon(QMessageBox::Question);
    QPushButton* yes =
        box.addButton(QString::fromUtf8("是"), QMessageBox::YesRole);
    box.addButton(QString::fromUtf8("否"), QMessageBox::NoRole);
    box.exec();
    // Only a click on 是 gives Yes; closing the box any other way gives No.
    return box.clickedButton() == yes ? kIdYes : kIdNo;
  }
  box.setIcon(kind == kMbError ? QMessageBox::Critical : QMessageBox::NoIcon);
  box.addButton(QString::fromUtf8("确定"), QMessageBox::AcceptRole);
  box.exec();
  // Boxes of any other kind always return OK.
  return kIdOk;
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
}

int QtToolkit::ListSelected(ControlId id) const {
  Control* c = At(id);
  auto* l = c ? qobject_cast<QListWidget*>(c->widget) : nullptr;
  // -1 when nothing is selected.
  if (!l || l->selectedItems().isEmpty()) return -1;
  return l->currentRow();
}

Text QtToolkit::ListItem(ControlId id, int index) const {
  Control* c = At(id);
  auto* l = c ? qobject_cast<QListWidget*>(c->widget) : nullptr;
  if (!l || index < 0 || index >= l->count()) return Text();
  return FromQString(l->item(index)->text());
}

uint32_t QtToolkit::UptimeMs() const {
  using namespace std::chrono;
  // Milliseconds from the steady clock, cut to 32 bits, so the value wraps around every 2^32 ms,
  // about 49.7 days.
  return static_cast<uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch())
          .count());
}

}  // namespace velquist
