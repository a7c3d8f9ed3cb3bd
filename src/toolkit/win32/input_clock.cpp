#include "toolkit/win32/input_clock.h"

#include <array>
#include <mutex>

namespace velquist {

namespace {

// A press as the hook saw it.
struct HookedPress {
  bool key = false;
  DWORD code = 0;   // virtual key, or the button's down message
  DWORD time = 0;   // the stamp the window's message will carry
  uint32_t ms = 0;  // the performance counter then
};

// Stamps older than this are of no use to a message.
constexpr uint32_t kMaxHookAgeMs = 2000;

double CounterFrequencyPerMs() {
  static const double per_ms = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return static_cast<double>(f.QuadPart) / 1000.0;
  }();
  return per_ms;
}

bool IsKeyPress(UINT message) {
  return message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
}

// The button a mouse press message is about, as its plain down message.
UINT ButtonOf(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN:
      return WM_LBUTTONDOWN;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
      return WM_RBUTTONDOWN;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
      return WM_MBUTTONDOWN;
    default:
      return 0;
  }
}

}  // namespace

uint32_t CounterMs() {
  LARGE_INTEGER c;
  QueryPerformanceCounter(&c);
  return static_cast<uint32_t>(static_cast<uint64_t>(
      static_cast<double>(c.QuadPart) / CounterFrequencyPerMs()));
}

bool IsPress(UINT message) {
  return IsKeyPress(message) || ButtonOf(message) != 0;
}

struct InputClock::State {
  std::mutex mutex;
  std::array<HookedPress, 64> ring{};
  size_t next = 0;
  HANDLE thread = nullptr;
  DWORD thread_id = 0;
  HANDLE ready = nullptr;
  bool hooked = false;
  // The last press that left the queue, and its stamp.
  MSG last{};
  uint32_t last_ms = 0;

  void Add(const HookedPress& p) {
    std::lock_guard<std::mutex> lock(mutex);
    ring[next] = p;
    next = (next + 1) % ring.size();
  }
};

namespace {

InputClock::State* g_state = nullptr;

LRESULT CALLBACK KeyboardHook(int code, WPARAM wp, LPARAM lp) {
  if (code == HC_ACTION && g_state && IsKeyPress(static_cast<UINT>(wp))) {
    const uint32_t now = CounterMs();
    const auto* k = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lp);
    g_state->Add({true, k->vkCode, k->time, now});
  }
  return CallNextHookEx(nullptr, code, wp, lp);
}

LRESULT CALLBACK MouseHook(int code, WPARAM wp, LPARAM lp) {
  if (code == HC_ACTION && g_state && ButtonOf(static_cast<UINT>(wp))) {
    const uint32_t now = CounterMs();
    const auto* m = reinterpret_cast<const MSLLHOOKSTRUCT*>(lp);
    g_state->Add({false, static_cast<DWORD>(wp), m->time, now});
  }
  return CallNextHookEx(nullptr, code, wp, lp);
}

// The hooks run on this thread, which does nothing else, so a busy window
// never delays a stamp (and never holds up the system's input).
DWORD WINAPI HookThread(void* arg) {
  auto* s = static_cast<InputClock::State*>(arg);
  MSG m;
  PeekMessageW(&m, nullptr, 0, 0, PM_NOREMOVE);  // make the queue
  HINSTANCE self = GetModuleHandleW(nullptr);
  HHOOK keys = SetWindowsHookExW(WH_KEYBOARD_LL, KeyboardHook, self, 0);
  HHOOK mouse = SetWindowsHookExW(WH_MOUSE_LL, MouseHook, self, 0);
  s->hooked = keys && mouse;
  SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
  SetEvent(s->ready);
  while (GetMessageW(&m, nullptr, 0, 0) > 0) DispatchMessageW(&m);
  if (keys) UnhookWindowsHookEx(keys);
  if (mouse) UnhookWindowsHookEx(mouse);
  return 0;
}

}  // namespace

InputClock::InputClock() : s_(new State) {
  g_state = s_;
  s_->ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  s_->thread = CreateThread(nullptr, 0, HookThread, s_, 0, &s_->thread_id);
  if (s_->thread) WaitForSingleObject(s_->ready, 2000);
}

InputClock::~InputClock() {
  if (s_->thread) {
    PostThreadMessageW(s_->thread_id, WM_QUIT, 0, 0);
    WaitForSingleObject(s_->thread, 2000);
    CloseHandle(s_->thread);
  }
  CloseHandle(s_->ready);
  g_state = nullptr;
  delete s_;
}

bool InputClock::Hooked() const { return s_->hooked; }

void InputClock::Retrieved(const MSG& m) {
  if (!IsPress(m.message)) return;
  const uint32_t now = CounterMs();
  // How long the message waited, in the coarse ticks of its own stamp.
  const DWORD waited = GetTickCount() - m.time;
  uint32_t stamp = now - (waited < 10000 ? waited : 0);
  {
    std::lock_guard<std::mutex> lock(s_->mutex);
    const bool key = IsKeyPress(m.message);
    const DWORD code = key ? static_cast<DWORD>(m.wParam) : ButtonOf(m.message);
    for (size_t i = 0; i < s_->ring.size(); ++i) {
      // Newest first.
      const HookedPress& p =
          s_->ring[(s_->next + s_->ring.size() - 1 - i) % s_->ring.size()];
      if (p.ms == 0 && p.time == 0) break;
      if (now - p.ms > kMaxHookAgeMs) break;
      // The message carries the generic key where the hook saw the left
      // or right one (Shift, Ctrl, Alt).
      const bool same_key =
          p.code == code ||
          (key &&
           ((code == VK_SHIFT &&
             (p.code == VK_LSHIFT || p.code == VK_RSHIFT)) ||
            (code == VK_CONTROL &&
             (p.code == VK_LCONTROL || p.code == VK_RCONTROL)) ||
            (code == VK_MENU && (p.code == VK_LMENU || p.code == VK_RMENU))));
      if (p.key == key && same_key && p.time == m.time) {
        stamp = p.ms;
        break;
      }
    }
  }
  s_->last = m;
  s_->last_ms = stamp;
}

bool InputClock::StampOf(const MSG& m, uint32_t* ms) const {
  const MSG& l = s_->last;
  if (!IsPress(m.message) || l.hwnd != m.hwnd || l.message != m.message ||
      l.time != m.time || l.wParam != m.wParam)
    return false;
  *ms = s_->last_ms;
  return true;
}

}  // namespace velquist
