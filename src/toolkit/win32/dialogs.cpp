// Message boxes, the save dialog, the clipboard and tooltips.

#include <algorithm>
#include <string>
#include <vector>

#include "toolkit/win32/win32_internal.h"
#include "toolkit/win32/win32_text.h"
#include "toolkit/win32/win32_toolkit.h"

namespace velquist {

// Prefers the active window when it is one of ours and visible. Otherwise it takes the last alive,
// visible, enabled window in windows_, or null when there is none.
HWND Win32Toolkit::ActiveOwner() const {
  HWND active = GetActiveWindow();
  if (WindowOf(active) != kNoWindow && IsWindowVisible(active)) return active;
  HWND owner = nullptr;
  for (auto& w : windows_)
    if (w->alive && IsWindowVisible(w->hwnd) && IsWindowEnabled(w->hwnd))
      owner = w->hwnd;
  return owner;
}

Answer Win32Toolkit::MessageBox(const Text& text, MessageKind kind,
                                const Text& title) {
  HWND owner = ActiveOwner();
  // Modal for the whole program: the box disables its owner, the program
  // disables the rest.
  ReleaseCapture();
  // The windows DisableOthers returns are exactly the ones EnableAgain turns back on after the box
  // closes.
  const std::vector<HWND> disabled = DisableOthers(owner);
  UINT flags = MB_OK;
  if (kind == MessageKind::kError) flags = MB_OK | MB_ICONERROR;
  if (kind == MessageKind::kQuestion) flags = MB_YESNO | MB_ICONQUESTION;
  // With no owner, the box disables the thread's windows itself and comes to the foreground.
  if (!owner) flags |= MB_TASKMODAL | MB_SETFOREGROUND;
  const int r = MessageBoxW(owner, WideFromGbk(text).c_str(),
                            WideFromGbk(title).c_str(), flags);
  EnableAgain(disabled);
  // Only questions carry a choice. Any answer other than Yes counts as No.
  if (kind == MessageKind::kQuestion)
    return r == IDYES ? Answer::kYes : Answer::kNo;
  return Answer::kOk;
}

void Win32Toolkit::SetClipboardText(const Text& text) {
  const std::wstring t = WideFromGbk(text);
  // Another program may hold the clipboard for a moment.
  bool open = false;
  // Up to 10 attempts, 10 ms apart. If the clipboard stays busy, nothing is copied.
  for (int i = 0; i < 10 && !(open = OpenClipboard(helper_)); ++i) Sleep(10);
  if (!open) return;
  EmptyClipboard();
  // The size includes the terminator: "ab" needs 3 * 2 = 6 bytes.
  const size_t bytes = (t.size() + 1) * sizeof(wchar_t);
  if (HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
    if (void* p = GlobalLock(mem)) {
      std::copy(t.c_str(), t.c_str() + t.size() + 1, static_cast<wchar_t*>(p));
      GlobalUnlock(mem);
      // On success the clipboard owns the memory. It is freed here only when SetClipboardData
      // fails.
      if (!SetClipboardData(CF_UNICODETEXT, mem)) GlobalFree(mem);
    } else {
      GlobalFree(mem);
    }
  }
  CloseClipboard();
}

std::string Win32Toolkit::SaveFileName(WindowId owner, const Text& title,
                                       const std::string& suggested,
                                       const Text& filter) {
  // "名称 (*.csv)": the pattern between "(" and ")", its extension added to
  // a name typed without one.
  const std::wstring f = WideFromGbk(filter);
  std::wstring pattern = L"*.*";
  const size_t open = f.find(L'('), close = f.find(L')');
  // For "Tables (*.csv;*.tsv)", the pattern is "*.csv;*.tsv" and the default extension is "csv",
  // cut at the first ';' or space.
  if (open != std::wstring::npos && close != std::wstring::npos && close > open)
    pattern = f.substr(open + 1, close - open - 1);
  std::wstring ext;
  const size_t dot = pattern.find(L"*.");
  if (dot != std::wstring::npos) {
    ext = pattern.substr(dot + 2);
    const size_t end = ext.find_first_of(L" ;");
    if (end != std::wstring::npos) ext.resize(end);
  }
  // The dialog's filter list is pairs of display text and pattern, ending in an extra NUL.
  std::wstring filters = f + L'\0' + pattern + L'\0' + L'\0';
  std::wstring path = WideFromUtf8(suggested);
  for (wchar_t& ch : path)
    if (ch == L'/') ch = L'\\';
  std::wstring dir, name = path;
  // The path is split at its last backslash into the starting folder and the proposed name.
  const size_t slash = path.find_last_of(L'\\');
  if (slash != std::wstring::npos) {
    dir = path.substr(0, slash);
    name = path.substr(slash + 1);
  }
  // The name is capped at 32000 characters so the 32768-character buffer keeps room for the chosen
  // path's terminator.
  std::vector<wchar_t> file(32768, L'\0');
  std::copy(name.begin(), name.begin() + std::min<size_t>(name.size(), 32000),
            file.begin());
  const std::wstring caption = WideFromGbk(title);
  OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof(ofn);
  ofn.hwndOwner = WindowHandle(owner);
  ofn.lpstrFilter = filters.c_str();
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = file.data();
  ofn.nMaxFile = static_cast<DWORD>(file.size());
  ofn.lpstrInitialDir = dir.empty() ? nullptr : dir.c_str();
  ofn.lpstrTitle = caption.c_str();
  ofn.lpstrDefExt = ext.empty() ? nullptr : ext.c_str();
  ofn.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR |
              OFN_EXPLORER | OFN_HIDEREADONLY;
  const std::vector<HWND> disabled = DisableOthers(ofn.hwndOwner);
  const BOOL chosen = GetSaveFileNameW(&ofn);
  EnableAgain(disabled);
  // Cancelling gives an empty string.
  if (!chosen) return std::string();
  return Utf8FromWide(file.data());
}

void Win32Toolkit::SetToolTip(ControlId id, const Text& tip) {
  Control* c = At(id);
  if (!c || !c->hwnd) return;
  Window& w = *windows_[c->window];
  // Each window gets one tooltip window, created on first use, with tips wrapped at 400 pixels.
  if (!w.tooltip) {
    w.tooltip =
        CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                        WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0, 0, 0, 0,
                        w.hwnd, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(w.tooltip, TTM_SETMAXTIPWIDTH, 0, 400);
  }
  std::wstring text = WideFromGbk(tip);
  TTTOOLINFOW ti{};
  ti.cbSize = sizeof(ti);
  // Each control is registered by its handle. TTF_SUBCLASS lets the tooltip watch its mouse
  // messages itself.
  ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  ti.hwnd = w.hwnd;
  ti.uId = reinterpret_cast<UINT_PTR>(c->hwnd);
  ti.lpszText = text.data();
  // c->tip records whether the control is registered. Empty text removes the tip; otherwise the
  // first call adds it and later calls update its text.
  if (text.empty()) {
    if (c->tip)
      SendMessageW(w.tooltip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
    c->tip = false;
    return;
  }
  SendMessageW(w.tooltip, c->tip ? TTM_UPDATETIPTEXTW : TTM_ADDTOOLW, 0,
               reinterpret_cast<LPARAM>(&ti));
  c->tip = true;
}

}  // namespace velquist
