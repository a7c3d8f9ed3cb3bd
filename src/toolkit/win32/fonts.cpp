#include "toolkit/win32/fonts.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

#include "toolkit/win32/win32_text.h"

namespace velquist {

namespace {

// The interface font's character height at 96 DPI: that of the Chinese
// dialog font (宋体 9 points), or less for a face with more room between
// lines: the layout gives a line 13 pixels (three lines of a tile's summary
// in its 40).
constexpr int kInterfacePixels = 12;
constexpr int kLinePixels = 13;

int CALLBACK FaceFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM lp) {
  *reinterpret_cast<bool*>(lp) = true;
  return 0;
}

std::wstring FirstInstalled(const std::vector<std::wstring>& faces) {
  for (const std::wstring& f : faces)
    if (FaceInstalled(f)) return f;
  return std::wstring();
}

bool IsTimeFace(const std::string& face) {
  return face.find("Swis721") != std::string::npos;
}

// The designed face or the first installed stand-in: a bold condensed face
// for the time display, a FangSong or Song face otherwise.
std::wstring StandIn(const std::string& face) {
  std::vector<std::wstring> faces = {WideFromUtf8(face)};
  if (IsTimeFace(face))
    faces.insert(faces.end(), {L"Arial Narrow", L"Liberation Sans Narrow",
                               L"Nimbus Sans Narrow", L"DejaVu Sans Condensed",
                               L"Arial", L"Liberation Sans", L"DejaVu Sans"});
  else
    faces.insert(faces.end(), {L"仿宋", L"FangSong", L"STFangsong", L"宋体",
                               L"SimSun", L"AR PL UMing CN",
                               L"Noto Serif CJK SC", L"WenQuanYi Micro Hei"});
  return FirstInstalled(faces);
}

const std::wstring& InterfaceFace() {
  static const std::wstring face = [] {
    std::wstring f = FirstInstalled(
        {L"宋体", L"SimSun", L"Microsoft YaHei UI", L"Microsoft YaHei",
         L"微软雅黑", L"WenQuanYi Micro Hei", L"Noto Sans CJK SC"});
    return f.empty() ? std::wstring(L"MS Shell Dlg 2") : f;
  }();
  return face;
}

int InterfacePixels() {
  static const int pixels = [] {
    HDC dc = CreateCompatibleDC(nullptr);
    int px = kInterfacePixels;
    for (; px > 10; --px) {
      LOGFONTW lf{};
      lf.lfHeight = -px;
      lf.lfCharSet = DEFAULT_CHARSET;
      InterfaceFace().copy(lf.lfFaceName, LF_FACESIZE - 1);
      HFONT f = CreateFontIndirectW(&lf);
      HGDIOBJ old = SelectObject(dc, f);
      TEXTMETRICW tm{};
      GetTextMetricsW(dc, &tm);
      SelectObject(dc, old);
      DeleteObject(f);
      if (tm.tmHeight <= kLinePixels) break;
    }
    DeleteDC(dc);
    return px;
  }();
  return pixels;
}

using FontKey = std::tuple<std::string, int, int, int>;

}  // namespace

bool FaceInstalled(const std::wstring& face) {
  if (face.empty() || face.size() >= LF_FACESIZE) return false;
  static std::map<std::wstring, bool> known;
  auto it = known.find(face);
  if (it != known.end()) return it->second;
  LOGFONTW lf{};
  lf.lfCharSet = DEFAULT_CHARSET;
  face.copy(lf.lfFaceName, face.size());
  bool found = false;
  HDC dc = GetDC(nullptr);
  EnumFontFamiliesExW(dc, &lf, FaceFound, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, dc);
  known[face] = found;
  return found;
}

int SystemDpi() {
  HDC dc = GetDC(nullptr);
  const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
  ReleaseDC(nullptr, dc);
  return dpi > 0 ? dpi : 96;
}

int WindowDpi(HWND w) {
  using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
  static const auto get_dpi =
      reinterpret_cast<GetDpiForWindowFn>(reinterpret_cast<void*>(
          GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  if (get_dpi && w) {
    const UINT dpi = get_dpi(w);
    if (dpi > 0) return static_cast<int>(dpi);
  }
  return SystemDpi();
}

HFONT FontFor(const FontDef& def, int dpi) {
  static std::map<FontKey, HFONT> fonts;
  const FontKey key{def.face, def.pixel_height, def.weight, dpi};
  auto it = fonts.find(key);
  if (it != fonts.end()) return it->second;
  LOGFONTW lf{};
  const int pixels =
      def.pixel_height > 0 ? def.pixel_height : InterfacePixels();
  // Rounded down: the controls' sizes round to the nearest pixel, and a
  // font half a pixel larger than its scale makes a caption that fits at
  // 96 DPI overflow at 144.
  lf.lfHeight = -(pixels * dpi / 96);
  lf.lfWeight = def.weight;
  lf.lfCharSet = DEFAULT_CHARSET;
  lf.lfQuality = CLEARTYPE_QUALITY;
  std::wstring face = InterfaceFace();
  if (!def.face.empty()) {
    const std::wstring found = StandIn(def.face);
    if (!found.empty()) face = found;
    // A stand-in for the bold condensed time face keeps that look.
    if (IsTimeFace(def.face) && found != WideFromUtf8(def.face))
      lf.lfWeight = FW_BOLD;
  }
  face.copy(lf.lfFaceName, std::min<size_t>(face.size(), LF_FACESIZE - 1));
  HFONT f = CreateFontIndirectW(&lf);
  fonts[key] = f;
  return f;
}

HFONT InterfaceFont(int dpi) { return FontFor(FontDef{}, dpi); }

}  // namespace velquist
