#include "kit/web/Canvas.h"

#include "kit/DesignPalette.h"

namespace kit::web {
namespace {

// 0xRRGGBB, as the page writes a colour.
int RgbOf(TColor color) {
  const TColor drawn = DesignColor(color);
  return RedOf(drawn) << 16 | GreenOf(drawn) << 8 | BlueOf(drawn);
}

}  // namespace

void WebCanvas::FillRect(const Rect& rect, TColor color) {
  if (rect.Empty()) return;
  grid_.Note(rect);
  stream_.Fill(grid_.ToDevice(rect), RgbOf(color));
}

// Most captions lie inside their clip, which the page then need not set: it is given none.
void WebCanvas::DrawText(const Rect& box, const Rect& clip, const std::string& text,
                         TAlignment alignment, TColor color) {
  const int width = TextWidth(text);
  const int left = CaptionLeft(box, width, alignment);
  const bool inside = clip.Contains(Rect{left, box.Top, width, LineHeight()});
  stream_.Text(grid_.X()[left], grid_.Y()[box.Top], inside ? Rect{} : grid_.ToDevice(clip),
               RgbOf(color), text);
}

int WebCanvas::TextWidth(const std::string& text) {
  return widths_.Of(text, [](const std::string& caption) {
    return page_text_width(caption.data(), static_cast<int>(caption.size()));
  });
}

int WebCanvas::LineHeight() {
  if (lineHeight_ == 0) lineHeight_ = page_line_height();
  return lineHeight_;
}

}  // namespace kit::web
