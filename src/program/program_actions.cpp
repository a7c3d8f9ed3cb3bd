/*
 * Ends the program after a fatal message, and grows a window so its frame fits around the designed
 * client area.
 */
#include "program/program_actions.h"

namespace velquist {

void ClientSizeFixup(Toolkit& tk, WindowId w, BorderStyle border_style) {
  tk.SetBorderStyle(w, border_style);
  Rect r = tk.GetWindowRect(w);
  // Adding the frame's width makes a 400-wide window with a 384-wide client area 416 wide; the
  // rect is read again so the height step starts from the resized window.
  r.width += r.width - tk.GetClientSize(w).first;
  tk.SetWindowRect(w, r);
  r = tk.GetWindowRect(w);
  r.height += r.height - tk.GetClientSize(w).second;
  tk.SetWindowRect(w, r);
}

void FatalAbort(Program& p, const Text& text, const Text& title) {
  p.tk.MessageBox(text, MessageKind::kError, title);
  p.tk.EndProgram();
}

}  // namespace velquist
