// One program per data folder: the program that holds the folder keeps a
// message-only window named by the folder's key; a second start finds it,
// lets it take the foreground and asks it to bring its windows forward.
#include <string>

#include "toolkit/win32/win32_internal.h"
#include "toolkit/win32/win32_text.h"
#include "toolkit/win32/win32_toolkit.h"

namespace velquist {

namespace {

constexpr wchar_t kListenerClass[] = L"VelquistSecondStart";

UINT BringForwardMessage() {
  static const UINT msg = RegisterWindowMessageW(L"Velquist.BringForward");
  return msg;
}

std::wstring ListenerName(const std::string& key) {
  return L"Velquist " + WideFromUtf8(key);
}

LRESULT CALLBACK ListenerProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  Win32Toolkit* tk = Win32Toolkit::Current();
  if (msg == BringForwardMessage() && tk) return tk->BringWindowsForward();
  return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace

LRESULT Win32Toolkit::BringWindowsForward() {
  // The newest window of the program that is still open: a modal window or
  // message box stays on top of the window it belongs to.
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
    if (!(*it)->alive || (*it)->owner != kNoWindow) continue;
    HWND main = (*it)->hwnd;
    if (IsIconic(main)) ShowWindow(main, SW_RESTORE);
    HWND top = GetLastActivePopup(main);
    SetForegroundWindow(top ? top : main);
    return 1;
  }
  return 0;
}

void Win32Toolkit::ListenForSecondStart(const std::string& key) {
  if (listener_) return;
  WNDCLASSW wc{};
  wc.lpfnWndProc = ListenerProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = kListenerClass;
  RegisterClassW(&wc);  // fails harmlessly when already registered
  listener_ = CreateWindowExW(0, kListenerClass, ListenerName(key).c_str(), 0,
                              0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
}

bool Win32Toolkit::BringRunningCopyForward(const std::string& key) {
  HWND other = FindWindowExW(HWND_MESSAGE, nullptr, kListenerClass,
                             ListenerName(key).c_str());
  if (!other) return false;
  // Only the program in front may hand the foreground on.
  DWORD pid = 0;
  GetWindowThreadProcessId(other, &pid);
  if (pid) AllowSetForegroundWindow(pid);
  DWORD_PTR answer = 0;
  return SendMessageTimeoutW(other, BringForwardMessage(), 0, 0,
                             SMTO_ABORTIFHUNG, 7000, &answer) &&
         answer == 1;
}

}  // namespace velquist
