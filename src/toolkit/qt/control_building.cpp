// Building controls from their definitions: at once, or, for a container
// marked to be built when shown, when its page first comes on view.
#include <QAbstractButton>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "toolkit/qt/fonts.h"
#include "toolkit/qt/qt_toolkit.h"
#include "toolkit/qt/tile_picking.h"
#include "toolkit/qt/window_shell.h"

namespace velquist {

namespace {

// A check box or radio button whose mark and caption take more room in our
// style than the layout gives it widens, up to its parent's edge.
void WidenToCaption(QWidget* w) {
  auto* b = qobject_cast<QAbstractButton*>(w);
  if (!b || b->text().isEmpty() || !b->parentWidget()) return;
  const int room = b->parentWidget()->width() - b->x() - 2;
  const int want = std::min(b->sizeHint().width(), room);
  if (want > b->width()) b->resize(want, b->height());
}

}  // namespace

void QtToolkit::BuildControl(WindowId wid, const ControlDef& d) {
  Window& win = *windows_[wid];
  const ControlId id = static_cast<ControlId>(controls_.size());
  auto ctl = std::make_unique<Control>();
  ctl->window = wid;
  ctl->def = d;
  ctl->colour = d.text_colour;
  ctl->enabled = d.enabled;
  ctl->text = d.caption;
  ctl->checked = d.checked;
  auto parent = win.by_name.find(d.parent);
  ctl->late = d.built_when_shown ||
              (parent != win.by_name.end() && controls_[parent->second]->late);
  win.by_name[d.name] = id;
  controls_.push_back(std::move(ctl));
  if (controls_[id]->late)
    win.late.push_back(id);
  else
    MakeWidget(id);
}

void QtToolkit::MakeWidget(ControlId id) {
  Control& ctl = *controls_[id];
  const WindowId wid = ctl.window;
  Window& win = *windows_[wid];
  // What the program set before the control was built, kept in the
  // control's own definition (nothing reads those fields of it afterwards).
  ControlDef& d = ctl.def;
  d.caption = ctl.text;
  d.checked = ctl.checked;
  d.enabled = ctl.enabled;
  d.text_colour = ctl.colour;
  QWidget* parent = win.shell->client;
  if (!d.parent.empty()) {
    auto p = win.by_name.find(d.parent);
    if (p != win.by_name.end() && controls_[p->second]->widget)
      parent = controls_[p->second]->widget;
  }
  Control* c = &ctl;
  BuiltControl built =
      BuildWidget({d, parent, win.shell, [c] { return c->picture.Read(); },
                   [this, id](EventKind kind, int arg, const InputEvent& in) {
                     return Dispatch(id, kind, arg, in);
                   }});
  if (QWidget* w = built.widget) {
    w->setObjectName(QString::fromStdString(d.name));
    if (d.kind != ControlKind::kMenu && d.kind != ControlKind::kPage)
      w->setGeometry(d.left, d.top, d.width, d.height);
    if (d.font.face.size() || d.font.pixel_height) w->setFont(MakeFont(d.font));
    if (d.kind == ControlKind::kRadio || d.kind == ControlKind::kCheckBox)
      WidenToCaption(w);
    w->setEnabled(d.enabled);
    // Children show with their window; only a page is hidden by its stack.
    if (d.clickable)
      MakeClickable(w, [this, id] {
        Dispatch(id, EventKind::kClick, 0, {InputDevice::kMouse, false, 0});
      });
    if (!d.wheel_scrolls.empty())
      ForwardWheel(w, [this, wid, target = d.wheel_scrolls] {
        const auto& names = windows_[wid]->by_name;
        auto it = names.find(target);
        return it == names.end() ? nullptr : Widget(it->second);
      });
  }
  ctl.widget = built.widget;
  ctl.timer = built.timer;
  ctl.action = built.action;
  ctl.access = std::move(built.access);
  if (ctl.late) {
    ctl.late = false;
    if (!ctl.tooltip.empty()) SetToolTip(id, ctl.tooltip);
    if (ctl.dimmed) SetDimmed(id, true);
  }
}

void QtToolkit::BuildShownControls(WindowId wid) {
  Window& win = *windows_[wid];
  if (win.late.empty()) return;
  std::vector<ControlId> still_late, roots;
  for (ControlId id : win.late) {
    const ControlDef& d = controls_[id]->def;
    auto p = win.by_name.find(d.parent);
    QWidget* parent = p == win.by_name.end()
                          ? win.shell->client
                          : controls_[p->second]->widget.data();
    // A container goes up when its page is on view, its contents with it.
    const bool now = d.built_when_shown
                         ? parent && parent->isVisibleTo(win.shell)
                         : parent != nullptr;
    if (!now) {
      still_late.push_back(id);
      continue;
    }
    MakeWidget(id);
    if (d.built_when_shown) roots.push_back(id);
  }
  win.late = std::move(still_late);
  for (ControlId id : roots)
    if (QWidget* w = Widget(id)) w->show();
}

}  // namespace velquist
