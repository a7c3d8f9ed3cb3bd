// Pictures decoded from memory with the Windows Imaging Component.
#include <objbase.h>
#include <wincodec.h>

#include <cstdint>
#include <vector>

#include "toolkit/win32/views.h"

namespace velquist {

namespace {

// Releases a COM interface when it goes.
template <class T>
struct Com {
  T* p = nullptr;
  ~Com() {
    if (p) p->Release();
  }
  T** operator&() { return &p; }
  T* operator->() const { return p; }
  explicit operator bool() const { return p != nullptr; }
};

IWICImagingFactory* Factory() {
  static IWICImagingFactory* factory = [] {
    IWICImagingFactory* f = nullptr;
    CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                     IID_IWICImagingFactory, reinterpret_cast<void**>(&f));
    return f;
  }();
  return factory;
}

// Premultiplied pixels over white, then grey and light for a case left out:
// its shape stays recognisable while it reads as "off".
void Compose(std::vector<uint8_t>& px, bool dimmed) {
  for (size_t i = 0; i + 3 < px.size(); i += 4) {
    const int a = px[i + 3];
    int b = px[i] + (255 - a), g = px[i + 1] + (255 - a),
        r = px[i + 2] + (255 - a);
    if (dimmed) {
      const int grey = (r * 11 + g * 16 + b * 5) / 32;
      b = g = r = 255 - (255 - grey) * 3 / 10;
    }
    px[i] = static_cast<uint8_t>(b);
    px[i + 1] = static_cast<uint8_t>(g);
    px[i + 2] = static_cast<uint8_t>(r);
    px[i + 3] = 255;
  }
}

}  // namespace

HBITMAP DecodePicture(const Bytes& bytes, int width, int height, bool dimmed) {
  if (bytes.empty() || width <= 0 || height <= 0) return nullptr;
  IWICImagingFactory* factory = Factory();
  if (!factory) return nullptr;
  Com<IWICStream> stream;
  Com<IWICBitmapDecoder> decoder;
  Com<IWICBitmapFrameDecode> frame;
  Com<IWICFormatConverter> converter;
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
                                   WICBitmapPaletteTypeCustom)) ||
      FAILED(factory->CreateBitmapScaler(&scaler)) ||
      FAILED(scaler->Initialize(converter.p, static_cast<UINT>(width),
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

}  // namespace velquist
