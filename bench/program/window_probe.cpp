// Starts a program, waits until a top-level window whose title contains the
// given text is mapped, and prints the milliseconds from the start. With
// --keep SECONDS it then samples the process's CPU time for that long. The
// program is ended with SIGTERM; its peak resident memory (from wait4) is
// printed too.
//
//   window_probe TITLE [--keep SECONDS] -- PROGRAM [ARGS...]
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "x_title.h"

namespace {

double CpuSeconds(pid_t pid) {
  char path[64];
  std::snprintf(path, sizeof path, "/proc/%d/stat", pid);
  FILE* f = std::fopen(path, "r");
  if (!f) return -1;
  char buf[4096];
  size_t len = std::fread(buf, 1, sizeof buf - 1, f);
  std::fclose(f);
  buf[len] = 0;
  const char* p = std::strrchr(buf, ')');
  if (!p) return -1;
  unsigned long utime = 0, stime = 0;
  // Fields after the command: state is 3rd; utime 14th, stime 15th.
  int field = 2;
  for (const char* q = p + 2; *q; ++q) {
    if (*q == ' ') {
      ++field;
      if (field == 14) utime = std::strtoul(q + 1, nullptr, 10);
      if (field == 15) stime = std::strtoul(q + 1, nullptr, 10);
    }
  }
  return double(utime + stime) / sysconf(_SC_CLK_TCK);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s TITLE [--keep S] -- PROGRAM...\n", argv[0]);
    return 2;
  }
  const std::string title = argv[1];
  int i = 2;
  double keep = 0;
  if (std::string(argv[i]) == "--keep") {
    keep = std::atof(argv[i + 1]);
    i += 2;
  }
  if (std::string(argv[i]) == "--") ++i;
  Display* d = XOpenDisplay(nullptr);
  if (!d) return 3;
  XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
  XSync(d, False);
  const auto t0 = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    execv(argv[i], argv + i);
    _exit(127);
  }
  double shown_ms = -1;
  while (shown_ms < 0) {
    XEvent e;
    XNextEvent(d, &e);
    if (e.type == MapNotify &&
        Title(d, e.xmap.window).find(title) != std::string::npos)
      shown_ms = std::chrono::duration<double, std::milli>(
                     std::chrono::steady_clock::now() - t0)
                     .count();
  }
  std::printf("shown_ms %.1f\n", shown_ms);
  if (keep > 0) {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const double c0 = CpuSeconds(pid);
    std::this_thread::sleep_for(std::chrono::duration<double>(keep));
    const double c1 = CpuSeconds(pid);
    std::printf("cpu_share %.4f\n", (c1 - c0) / keep);
  }
  kill(pid, SIGTERM);
  int status;
  rusage ru{};
  wait4(pid, &status, 0, &ru);
  std::printf("peak_rss_kb %ld\n", ru.ru_maxrss);
  return 0;
}
