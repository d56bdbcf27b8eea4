#include "kit/win32/Canvas.h"

#include "kit/DesignPalette.h"
#include "kit/WindowFont.h"
#include "kit/win32/Utf16.h"

namespace kit::win32 {
namespace {

COLORREF ToColorRef(TColor color) {
  const TColor drawn = DesignColor(color);
  return RGB(RedOf(drawn), GreenOf(drawn), BlueOf(drawn));
}

HFONT WindowFontAt(int scale) {
  // A negative height is the font's size in pixels, as the other front ends give it.
  return CreateFontW(-WindowFontPixels * scale, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                     DEFAULT_CHARSET, OUT_TT_ONLY_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_SWISS, Utf16(WindowFontFamily).c_str());
}

}  // namespace

Win32Canvas::Win32Canvas()
    : measuring_(CreateCompatibleDC(nullptr)), measuringFont_(WindowFontAt(1)) {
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

void Win32Canvas::PaintOn(HDC dc, int scale) {
  dc_ = dc;
  scale_ = scale;
}

HFONT Win32Canvas::FontAt(int scale) {
  if (scale == 1) return measuringFont_;
  if (scaledFontScale_ != scale) {
    if (scaledFont_) DeleteObject(scaledFont_);
    scaledFont_ = WindowFontAt(scale);
    scaledFontScale_ = scale;
  }
  return scaledFont_;
}

RECT Win32Canvas::OnDevice(const Rect& rect) const {
  return {rect.Left * scale_, rect.Top * scale_, rect.Right() * scale_, rect.Bottom() * scale_};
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
  SelectObject(dc_, FontAt(scale_));
  SetBkMode(dc_, TRANSPARENT);
  SetTextColor(dc_, ToColorRef(color));
  SetTextAlign(dc_, TA_LEFT | TA_TOP | TA_NOUPDATECP);
  TextOutW(dc_, left * scale_, box.Top * scale_, caption.Text.c_str(),
           static_cast<int>(caption.Text.size()));
  RestoreDC(dc_, saved);
}

int Win32Canvas::TextWidth(const std::string& text) { return Shaped(text).Width; }

}  // namespace kit::win32
