#include "kit/win32/GdiCanvas.h"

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

GdiCanvas::GdiCanvas() : measuring_(CreateCompatibleDC(nullptr)), measuringFont_(WindowFontAt(1)) {
  SelectObject(measuring_, measuringFont_);
  TEXTMETRICW metrics{};
  GetTextMetricsW(measuring_, &metrics);
  lineHeight_ = metrics.tmHeight;
}

GdiCanvas::~GdiCanvas() {
  DeleteDC(measuring_);
  DeleteObject(measuringFont_);
  if (scaledFont_) DeleteObject(scaledFont_);
}

void GdiCanvas::PaintOn(HDC dc, int scale) {
  dc_ = dc;
  scale_ = scale;
}

HFONT GdiCanvas::FontAt(int scale) {
  if (scale == 1) return measuringFont_;
  if (scaledFontScale_ != scale) {
    if (scaledFont_) DeleteObject(scaledFont_);
    scaledFont_ = WindowFontAt(scale);
    scaledFontScale_ = scale;
  }
  return scaledFont_;
}

RECT GdiCanvas::OnDevice(const Rect& rect) const {
  return {rect.Left * scale_, rect.Top * scale_, rect.Right() * scale_, rect.Bottom() * scale_};
}

const GdiCanvas::Caption& GdiCanvas::Shaped(const std::string& text) {
  return captions_.Of(text, [this](const std::string& utf8) {
    std::wstring wide = Utf16(utf8);
    SIZE size{};
    GetTextExtentPoint32W(measuring_, wide.c_str(), static_cast<int>(wide.size()), &size);
    return Caption{std::move(wide), static_cast<int>(size.cx)};
  });
}

void GdiCanvas::FillRect(const Rect& rect, TColor color) {
  if (rect.Empty()) return;
  const RECT area = OnDevice(rect);
  SetDCBrushColor(dc_, ToColorRef(color));
  ::FillRect(dc_, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

// The text is placed as measured at client pixels, so that it starts where the other front ends
// start it whatever the scale.
void GdiCanvas::DrawText(const Rect& box, const Rect& clip, const std::string& text,
                         TAlignment alignment, TColor color) {
  const Caption& caption = Shaped(text);
  int left = box.Left;
  if (alignment == TAlignment::taCenter) left += (box.Width - caption.Width) / 2;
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

int GdiCanvas::TextWidth(const std::string& text) { return Shaped(text).Width; }

}  // namespace kit::win32
