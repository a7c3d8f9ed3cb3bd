// The toolkit on Qt Widgets: windows are built from their definitions, and
// widget events are delivered to the handlers bound by control name.
#pragma once

#include <QPointer>
#include <QString>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/picture_source.h"
#include "toolkit/qt/controls.h"
#include "toolkit/qt/qt_text.h"
#include "toolkit/toolkit.h"

class QAction;
class QWidget;
class QTimer;
class QEventLoop;
class QMenuBar;

namespace velquist {

class WindowShell;

class QtToolkit : public Toolkit {
 public:
  QtToolkit();
  ~QtToolkit() override;

  WindowId OpenMainWindow(const WindowDef& def,
                          WindowHandlers handlers) override;
  void OpenModal(const WindowDef& def, WindowHandlers handlers,
                 WindowId owner) override;
  WindowId OpenWindow(const WindowDef& def, WindowHandlers handlers,
                      WindowId owner) override;
  void ActivateWindow(WindowId w) override;
  void CloseWindow(WindowId window) override;
  int RunMessageLoop() override;
  void EndProgram() override;
  bool Ending() const override { return ending_; }
  ControlId Find(WindowId window, const std::string& name) const override;
  Text GetText(ControlId c) const override;
  void SetText(ControlId c, const Text& text) override;
  bool IsEnabled(ControlId c) const override;
  void SetEnabled(ControlId c, bool enabled) override;
  bool IsChecked(ControlId c) const override;
  void SetChecked(ControlId c, bool checked) override;
  int GetPage(ControlId c) const override;
  void SetPage(ControlId c, int page) override;
  Bytes GetPicture(ControlId c) const override;
  void SetPicture(ControlId c, const Bytes& data) override;
  void SetPictureFile(ControlId c, const std::string& path) override;
  int GetTimerPeriod(ControlId c) const override;
  void SetTimerPeriod(ControlId c, int ms) override;
  Rect GetRect(ControlId c) const override;
  void SetRect(ControlId c, const Rect& r) override;
  int GetScrollPos(ControlId c) const override;
  void SetScrollPos(ControlId c, int pos) override;
  void SetFocus(ControlId c) override;
  ControlId Focus() const override;
  Colour GetTextColour(ControlId c) const override;
  void SetTextColour(ControlId c, Colour colour) override;
  Rect GetWindowRect(WindowId w) const override;
  void SetWindowRect(WindowId w, const Rect& r) override;
  std::pair<int, int> GetClientSize(WindowId w) const override;
  // In window_shell.cpp.
  Rect WorkArea(WindowId w) const override;
  void SetBorderStyle(WindowId w, BorderStyle style) override;
  Answer MessageBox(const Text& text, MessageKind kind,
                    const Text& title) override;
  void ProcessEvents() override;
  void SetClipboardText(const Text& text) override;
  void ListAdd(ControlId c, const Text& item) override;
  int ListSelected(ControlId c) const override;
  Text ListItem(ControlId c, int index) const override;
  void ListSelect(ControlId c, int index) override;
  void SetRows(ControlId c, int count, std::function<Text(int)> row) override;
  void SetChart(ControlId c, const ChartData& data) override;
  void SetToolTip(ControlId c, const Text& tip) override;
  void SetDimmed(ControlId c, bool dimmed) override;
  void SetPictureTurn(ControlId c, int quarter_turns) override;
  int GetPictureTurn(ControlId c) const override;
  std::string SaveFileName(WindowId owner, const Text& title,
                           const std::string& suggested,
                           const Text& filter) override;
  uint32_t UptimeMs() const override;
  InputEvent CurrentInput() const override { return current_input_; }
  // In second_start.cpp.
  void ListenForSecondStart(const std::string& key) override;
  bool BringRunningCopyForward(const std::string& key) override;

  // For widget tests and the window shell.
  QWidget* Widget(ControlId c) const;
  // Whether a picture box shows a decoded picture (not blank).
  bool PictureShown(ControlId c) const;
  QWidget* WindowWidget(WindowId w) const;
  QWidget* ClientWidget(WindowId w) const;
  QMenuBar* MenuBar(WindowId w) const;
  WindowId LastWindow(const std::string& name) const;

  // Called by the window shell.
  void CloseRequested(WindowId w);
  void ClientResized(WindowId w);
  // `in` is the user's input behind the event, for as long as its handler
  // runs.
  CharResult Dispatch(ControlId c, EventKind kind, int arg,
                      const InputEvent& in = {});

  // What the toolkit keeps for each control and each window it built.
  struct Control {
    WindowId window;
    ControlDef def;
    QPointer<QWidget> widget;
    QTimer* timer = nullptr;
    QAction* action = nullptr;
    // What the control's kind answers; used only while `widget` lives.
    std::unique_ptr<ControlAccess> access;
    PictureSource picture;
    int turn = 0;  // of the picture, in clockwise quarter turns
    int period = 0;
    Colour colour;
    bool enabled = true;
    // Built when its page is first shown; until then `text` and `checked`
    // stand in for the widget's.
    bool late = false;
    Text text;
    bool checked = false;
    Text tooltip;
    bool dimmed = false;
  };

  struct Window {
    WindowDef def;  // its name and title-bar boxes only; controls are below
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
    std::vector<ControlId> late;  // not built yet, in order of definition
  };

 private:
  WindowId Build(const WindowDef& def, WindowHandlers handlers, QWidget* owner);
  void BuildControl(WindowId w, const ControlDef& d);
  void MakeWidget(ControlId c);
  // Builds the late controls whose page is now on view.
  void BuildShownControls(WindowId w);
  Control* At(ControlId c) const;
  void Destroy(WindowId w, bool run_handler);
  // The newest open window (a modal one over the main window) to the front.
  void RaiseNewestWindow();

  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<std::unique_ptr<Window>> windows_;
  bool ending_ = false;
  bool loop_running_ = false;
  InputEvent current_input_;
  std::unique_ptr<QObject> key_router_;
  std::unique_ptr<QObject> repeat_filter_;
  std::unique_ptr<QObject> second_start_server_;
};

}  // namespace velquist
