// The title of an X window, for the probes: _NET_WM_NAME in UTF-8, else
// WM_NAME.
#pragma once

#include <X11/Xlib.h>

#include <string>

inline std::string Title(Display* d, Window w) {
  Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
  Atom net_name = XInternAtom(d, "_NET_WM_NAME", False);
  Atom type;
  int format;
  unsigned long n, after;
  unsigned char* data = nullptr;
  std::string out;
  if (XGetWindowProperty(d, w, net_name, 0, 1024, False, utf8, &type, &format,
                         &n, &after, &data) == Success &&
      data) {
    out.assign(reinterpret_cast<char*>(data), n);
    XFree(data);
  }
  if (out.empty()) {
    char* name = nullptr;
    if (XFetchName(d, w, &name) && name) {
      out = name;
      XFree(name);
    }
  }
  return out;
}
