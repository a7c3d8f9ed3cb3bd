// Velquist on Windows: a practice timer for the last layer of the 3x3 cube.
#include "app/startup.h"
#include "core/files.h"
#include "toolkit/win32/win32_api.h"
#include "toolkit/win32/win32_toolkit.h"

namespace {

// Per-monitor DPI awareness, also where the manifest is not read (Wine):
// the windows scale themselves by their DPI.
void BeDpiAware() {
  using SetContextFn = BOOL(WINAPI*)(HANDLE);
  HMODULE user32 = GetModuleHandleW(L"user32.dll");
  auto set_context = reinterpret_cast<SetContextFn>(reinterpret_cast<void*>(
      GetProcAddress(user32, "SetProcessDpiAwarenessContext")));
  // DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2
  if (set_context && set_context(reinterpret_cast<HANDLE>(-4))) return;
  SetProcessDPIAware();
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  BeDpiAware();
  velquist::Win32Toolkit toolkit;
  return velquist::ProgramEntry(toolkit, velquist::ExecutableDir());
}
