// Starts a program and reports, from the fork:
//   shown_ms  the X MapNotify of its top-level window with the given title;
//   frame_ms  the first drawing into that window after the map (XDamage):
//             the first frame the user sees;
//   hwm_kb    the process's peak resident size (VmHWM) one second later;
//   cpu_map_ms, cpu_frame_ms  the CPU time the process (all its threads)
//             had used at the map and at the first frame: on a loaded
//             machine the wall times stretch with the load, these much less.
//             The process is stopped for the reading, so it cannot run on.
// The program is then ended with SIGTERM.
//
//   start_probe TITLE -- PROGRAM [ARGS...]
#include <X11/Xlib.h>
#if __has_include(<X11/extensions/Xdamage.h>)
#include <X11/extensions/Xdamage.h>
#else
// The few declarations used here, for a machine with the library but not its
// development files (libxdamage-dev).
extern "C" {
typedef XID Damage;
constexpr int XDamageNotify = 0;
constexpr int XDamageReportNonEmpty = 3;
typedef struct {
  int type;
  unsigned long serial;
  Bool send_event;
  Display* display;
  Drawable drawable;
  Damage damage;
  int level;
  Bool more;
  Time timestamp;
  XRectangle area;
  XRectangle geometry;
} XDamageNotifyEvent;
Bool XDamageQueryExtension(Display*, int*, int*);
Damage XDamageCreate(Display*, Drawable, int);
void XDamageSubtract(Display*, Damage, XID, XID);
}
#endif
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>

#include "x_title.h"

namespace {

long HighWaterKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

// CPU time of every thread of the process so far, in ms, read while it is
// stopped.
double CpuMs(pid_t pid) {
  kill(pid, SIGSTOP);
  double ns = 0;
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  for (const auto& task : std::filesystem::directory_iterator(tasks)) {
    std::ifstream in(task.path() / "schedstat");
    double on_cpu = 0;
    if (in >> on_cpu) ns += on_cpu;
  }
  kill(pid, SIGCONT);
  return ns / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4 || std::strcmp(argv[2], "--") != 0) {
    std::fprintf(stderr, "usage: %s TITLE -- PROGRAM...\n", argv[0]);
    return 2;
  }
  const std::string title = argv[1];
  Display* d = XOpenDisplay(nullptr);
  int damage_event = 0, damage_error = 0;
  if (!d || !XDamageQueryExtension(d, &damage_event, &damage_error)) return 3;
  // A window may be gone before its damage object is made.
  XSetErrorHandler(IgnoreErrors);
  XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
  XSync(d, False);
  std::map<Window, Damage> damages;
  const auto t0 = std::chrono::steady_clock::now();
  const auto ms = [&t0] {
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now() - t0)
        .count();
  };
  pid_t pid = fork();
  if (pid == 0) {
    execv(argv[3], argv + 3);
    _exit(127);
  }
  double shown_ms = -1, frame_ms = -1, cpu_map_ms = -1, cpu_frame_ms = -1;
  Window target = 0;
  while (frame_ms < 0) {
    XEvent e;
    XNextEvent(d, &e);
    if (e.type == CreateNotify) {
      // Watched from its creation, so no drawing can come before the watch.
      damages[e.xcreatewindow.window] =
          XDamageCreate(d, e.xcreatewindow.window, XDamageReportNonEmpty);
    } else if (e.type == MapNotify && !target &&
               Title(d, e.xmap.window).find(title) != std::string::npos) {
      shown_ms = ms();
      cpu_map_ms = CpuMs(pid);
      target = e.xmap.window;
    } else if (e.type == damage_event + XDamageNotify) {
      auto* de = reinterpret_cast<XDamageNotifyEvent*>(&e);
      XDamageSubtract(d, de->damage, None, None);
      if (target && de->drawable == target) {
        frame_ms = ms();
        cpu_frame_ms = CpuMs(pid);
      }
    }
  }
  std::this_thread::sleep_until(
      t0 + std::chrono::duration<double, std::milli>(shown_ms + 1000));
  const long hwm = HighWaterKb(pid);
  kill(pid, SIGTERM);
  int status;
  waitpid(pid, &status, 0);
  std::printf(
      "shown_ms %.1f\nframe_ms %.1f\nhwm_kb %ld\ncpu_map_ms %.1f\n"
      "cpu_frame_ms %.1f\n",
      shown_ms, frame_ms, hwm, cpu_map_ms, cpu_frame_ms);
  return 0;
}
