#include "kit/win32/Canvas.h"

#include <cmath>

#include "kit/DesignPalette.h"
#include "kit/WindowFont.h"
#include "kit/win32/Utf16.h"

namespace kit::win32 {
namespace {

COLORREF ToColorRef(TColor color) {
  const TColor drawn = DesignColor(color);
  return RGB(RedOf(drawn), GreenOf(drawn), BlueOf(drawn));
}

HFONT WindowFontOf(int pixels) {
  // A negative height is the font's size in pixels, as the other front ends give it.
  return CreateFontW(-pixels, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_TT_ONLY_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_SWISS, Utf16(CarriedWindowFontFamily).c_str());
}

}  // namespace

Win32Canvas::Win32Canvas(DeviceGrid& grid)
    : grid_(grid),
      measuring_(CreateCompatibleDC(nullptr)),
      measuringFont_(WindowFontOf(WindowFontPixels)) {
  SelectObject(measuring_, measuringFont_);
  TEXTMETRICW metrics{};
  GetTextMetricsW(measuring_, &metrics);
  lineHeight_ = metrics.tmHeight;
}

Win32Canvas::~Win32Canvas() {
  DeleteDC(measuring_);
  DeleteObject(measuringFont_);
  if (scaledFont_) DeleteObject(scaledFont_);
}

// The window font at the grid's scale, made again only for another size.
HFONT Win32Canvas::ScaledFont() {
  const int pixels = static_cast<int>(std::lround(WindowFontPixels * grid_.Scale()));
  if (pixels == WindowFontPixels) return measuringFont_;
  if (scaledFontPixels_ != pixels) {
    if (scaledFont_) DeleteObject(scaledFont_);
    scaledFont_ = WindowFontOf(pixels);
    scaledFontPixels_ = pixels;
  }
  return scaledFont_;
}

// A caption wider than its box starts left of the client area, at the scale from its edge.
int Win32Canvas::OnDeviceX(int x) const {
  return x < 0 ? static_cast<int>(std::lround(x * grid_.Scale())) : grid_.X()[x];
}

RECT Win32Canvas::OnDevice(const Rect& rect) const {
  const Rect device = grid_.ToDevice(rect);
  return {device.Left, device.Top, device.Right(), device.Bottom()};
}

const Win32Canvas::Caption& Win32Canvas::Shaped(const std::string& text) {
  return captions_.Of(text, [this](const std::string& utf8) {
    std::wstring wide = Utf16(utf8);
    SIZE size{};
    GetTextExtentPoint32W(measuring_, wide.c_str(), static_cast<int>(wide.size()), &size);
    return Caption{std::move(wide), static_cast<int>(size.cx)};
  });
}

void Win32Canvas::FillRect(const Rect& rect, TColor color) {
  if (rect.Empty()) return;
  grid_.Note(rect);
  const RECT area = OnDevice(rect);
  SetDCBrushColor(dc_, ToColorRef(color));
  ::FillRect(dc_, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

// The text is placed as measured at client pixels, so that it starts where the other front ends
// start it whatever the scale.
void Win32Canvas::DrawText(const Rect& box, const Rect& clip, const std::string& text,
                           TAlignment alignment, TColor color) {
  const Caption& caption = Shaped(text);
  const int left = CaptionLeft(box, caption.Width, alignment);
  const int saved = SaveDC(dc_);
  const RECT within = OnDevice(clip);
  IntersectClipRect(dc_, within.left, within.top, within.right, within.bottom);
  SelectObject(dc_, ScaledFont());
  SetBkMode(dc_, TRANSPARENT);
  SetTextColor(dc_, ToColorRef(color));
  SetTextAlign(dc_, TA_LEFT | TA_TOP | TA_NOUPDATECP);
  TextOutW(dc_, OnDeviceX(left), grid_.Y()[box.Top], caption.Text.c_str(),
           static_cast<int>(caption.Text.size()));
  RestoreDC(dc_, saved);
}

int Win32Canvas::TextWidth(const std::string& text) { return Shaped(text).Width; }

}  // namespace kit::win32
