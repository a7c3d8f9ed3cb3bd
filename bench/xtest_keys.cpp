/*
 * Sends fake space presses and releases through XTEST on a display connection of its own, and
 * reads the steady clock in milliseconds. Open the handle first, then focus and send, then close
 * it, which also frees the handle.
 */
#include "xtest_keys.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>

double MonotonicMs() {
  return std::chrono::duration<double, std::milli>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

struct XTestKeys {
  Display* display;
  KeyCode space;
};

XTestKeys* OpenXTestKeys() {
  Display* d = XOpenDisplay(nullptr);
  if (!d) return nullptr;
  // The space keycode is looked up once here and reused by every SendSpace.
  return new XTestKeys{d, XKeysymToKeycode(d, XK_space)};
}

void FocusXWindow(XTestKeys* k, unsigned long window) {
  XSetInputFocus(k->display, window, RevertToParent, CurrentTime);
  XSync(k->display, False);
}

void SendSpace(XTestKeys* k, bool down) {
  XTestFakeKeyEvent(k->display, k->space, down, CurrentTime);
  XFlush(k->display);
}

void CloseXTestKeys(XTestKeys* k) {
  XCloseDisplay(k->display);
  delete k;
}
