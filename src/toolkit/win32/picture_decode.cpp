// Pictures decoded from memory with the Windows Imaging Component.
#include <objbase.h>
#include <wincodec.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "toolkit/win32/views.h"

namespace velquist {

namespace {

// Releases a COM interface when it goes.
template <class T>
struct Com {
  // Starts null so that operator& can hand the address to a creating call as an out-parameter; the
  // destructor then releases whatever that call stored.
  T* p = nullptr;
  ~Com() {
    if (p) p->Release();
  }
  T** operator&() { return &p; }
  T* operator->() const { return p; }
  explicit operator bool() const { return p != nullptr; }
};

// Created on the first call and kept for the run; if CoCreateInstance fails, the null is kept too,
// so every later DecodePicture returns nullptr.
IWICImagingFactory* Factory() {
  static IWICImagingFactory* factory = [] {
    IWICImagingFactory* f = nullptr;
    CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                     IID_IWICImagingFactory, reinterpret_cast<void**>(&f));
    return f;
  }();
  return factory;
}

// A grey level of a case left out: the greys spread apart first and then
// faded, so the shape stays legible while the picture reads as "off".
const std::array<uint8_t, 256>& Faded() {
  // Worked values: v=0 spreads to 0 and maps to 102; v=128 stays 128 and maps to 179; v=255
  // spreads to 318.5, is clamped to 255 and maps to 255, so every faded grey lies between 102 and
  // 255.
  static const std::array<uint8_t, 256> table = [] {
    std::array<uint8_t, 256> t{};
    for (int v = 0; v < 256; ++v) {
      const double spread = std::clamp(1.5 * (v - 128) + 128, 0.0, 255.0);
      t[v] = static_cast<uint8_t>(std::lround(0.4 * 255 + 0.6 * spread));
    }
    return t;
  }();
  return table;
}

// Premultiplied pixels over white, then grey and faded for a case left out.
void Compose(std::vector<uint8_t>& px, bool dimmed) {
  // Stops at the last whole four-byte pixel. Adding 255 - a to a premultiplied channel lays it
  // over white: a fully transparent pixel (a=0, channels 0) becomes 255 white.
  for (size_t i = 0; i + 3 < px.size(); i += 4) {
    const int a = px[i + 3];
    int b = px[i] + (255 - a), g = px[i + 1] + (255 - a),
        r = px[i + 2] + (255 - a);
    // Blends the three channels with weights that sum to 32, so the index stays within 0..255 when
    // each channel does.
    if (dimmed) b = g = r = Faded()[(r * 11 + g * 16 + b * 5) / 32];
    px[i] = static_cast<uint8_t>(b);
    px[i + 1] = static_cast<uint8_t>(g);
    px[i + 2] = static_cast<uint8_t>(r);
    // Every pixel becomes opaque, so the bitmap needs no alpha when it is drawn.
    px[i + 3] = 255;
  }
}

// The picture turned clockwise by quarter turns, at its own size. Done by
// hand: WIC's flip-rotator turns by 90 degrees on Windows but not in Wine.
bool Turn(IWICImagingFactory* factory, IWICBitmapSource* from, int turn,
          IWICBitmap** out) {
  UINT w = 0, h = 0;
  if (FAILED(from->GetSize(&w, &h)) || w == 0 || h == 0) return false;
  std::vector<uint32_t> src(static_cast<size_t>(w) * h), dst(src.size());
  if (FAILED(from->CopyPixels(nullptr, w * 4, static_cast<UINT>(src.size() * 4),
                              reinterpret_cast<BYTE*>(src.data()))))
    return false;
  // A quarter turn either way swaps the sides. For example, w=2, h=3 with turn 1 gives a picture 3
  // wide and 2 tall.
  const UINT tw = turn == 2 ? w : h, th = turn == 2 ? h : w;
  for (UINT y = 0; y < th; ++y)
    for (UINT x = 0; x < tw; ++x) {
      // The source pixel that lands at (x, y).
      const UINT sx = turn == 1 ? y : turn == 2 ? w - 1 - x : w - 1 - y;
      const UINT sy = turn == 1 ? h - 1 - x : turn == 2 ? h - 1 - y : x;
      dst[static_cast<size_t>(y) * tw + x] =
          src[static_cast<size_t>(sy) * w + sx];
    }
  // The pixels are already in the converter's premultiplied BGRA layout, so the new bitmap is
  // declared in that same format.
  return SUCCEEDED(factory->CreateBitmapFromMemory(
      tw, th, GUID_WICPixelFormat32bppPBGRA, tw * 4,
      static_cast<UINT>(dst.size() * 4), reinterpret_cast<BYTE*>(dst.data()),
      out));
}

}  // namespace

HBITMAP DecodePicture(const Bytes& bytes, int width, int height, bool dimmed,
                      int turn) {
  // An empty buffer or a non-positive size yields no bitmap, and so does any failing step below.
  if (bytes.empty() || width <= 0 || height <= 0) return nullptr;
  IWICImagingFactory* factory = Factory();
  if (!factory) return nullptr;
  Com<IWICStream> stream;
  Com<IWICBitmapDecoder> decoder;
  Com<IWICBitmapFrameDecode> frame;
  Com<IWICFormatConverter> converter;
  Com<IWICBitmap> turned;
  Com<IWICBitmapScaler> scaler;
  if (FAILED(factory->CreateStream(&stream)) ||
      FAILED(stream->InitializeFromMemory(
          reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data())),
          static_cast<DWORD>(bytes.size()))) ||
      FAILED(factory->CreateDecoderFromStream(
          stream.p, nullptr, WICDecodeMetadataCacheOnDemand, &decoder)) ||
      FAILED(decoder->GetFrame(0, &frame)) ||
      FAILED(factory->CreateFormatConverter(&converter)) ||
      FAILED(converter->Initialize(frame.p, GUID_WICPixelFormat32bppPBGRA,
                                   WICBitmapDitherTypeNone, nullptr, 0.0,
                                   WICBitmapPaletteTypeCustom)))
    return nullptr;
  IWICBitmapSource* source = converter.p;
  // Only the low two bits count, so 5 is one quarter turn and -1 is three.
  if ((turn & 3) != 0) {
    if (!Turn(factory, converter.p, turn & 3, &turned)) return nullptr;
    source = turned.p;
  }
  // Scaling comes after the turn, so width and height are the size of the picture as it is finally
  // shown.
  if (FAILED(factory->CreateBitmapScaler(&scaler)) ||
      FAILED(scaler->Initialize(source, static_cast<UINT>(width),
                                static_cast<UINT>(height),
                                WICBitmapInterpolationModeFant)))
    return nullptr;
  const UINT stride = static_cast<UINT>(width) * 4;
  std::vector<uint8_t> px(static_cast<size_t>(stride) * height);
  if (FAILED(scaler->CopyPixels(nullptr, stride, static_cast<UINT>(px.size()),
                                px.data())))
    return nullptr;
  Compose(px, dimmed);
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
  bi.bmiHeader.biWidth = width;
  // The negative height makes the DIB top-down, so the rows copied from the scaler land in the
  // same order. At 32 bits per pixel the DIB stride equals width * 4.
  bi.bmiHeader.biHeight = -height;  // top-down
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  bi.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bmp =
      CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bmp || !bits) return nullptr;
  std::copy(px.begin(), px.end(), static_cast<uint8_t*>(bits));
  return bmp;
}

void DrawOffMark(HDC dc, const RECT& r) {
  const int w = r.right - r.left, h = r.bottom - r.top;
  // Worked example: a 64x48 rectangle gives a radius of max(5, 6) = 6, with the centre 7 pixels in
  // from the right edge and from the top.
  const double radius = std::max(5.0, std::min(w, h) / 8.0);
  const double cx = r.right - radius - 1, cy = r.top + radius + 1;
  auto at = [](double v) { return static_cast<int>(std::lround(v)); };
  HBRUSH disc = CreateSolidBrush(RGB(0xB0, 0x20, 0x20));
  HGDIOBJ old_brush = SelectObject(dc, disc);
  HGDIOBJ old_pen = SelectObject(dc, GetStockObject(NULL_PEN));
  // Ellipse excludes its right and bottom edges, so one pixel is added to each to cover the full
  // diameter.
  Ellipse(dc, at(cx - radius), at(cy - radius), at(cx + radius) + 1,
          at(cy + radius) + 1);
  const double arm = radius * 0.45;
  LOGBRUSH white{BS_SOLID, RGB(255, 255, 255), 0};
  // With radius 6 the width is max(1.5, 1.5), which rounds to 2. Round caps keep the ends of the
  // cross soft.
  HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND,
                          std::max(1, at(std::max(1.5, radius / 4))), &white, 0,
                          nullptr);
  SelectObject(dc, pen);
  MoveToEx(dc, at(cx - arm), at(cy - arm), nullptr);
  LineTo(dc, at(cx + arm), at(cy + arm));
  MoveToEx(dc, at(cx - arm), at(cy + arm), nullptr);
  LineTo(dc, at(cx + arm), at(cy - arm));
  // The old objects are selected back before the pen and brush are deleted, so neither is deleted
  // while still selected in the DC.
  SelectObject(dc, old_pen);
  SelectObject(dc, old_brush);
  DeleteObject(pen);
  DeleteObject(disc);
}

}  // namespace velquist
