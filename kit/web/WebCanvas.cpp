#include "kit/web/WebCanvas.h"

#include "kit/DesignPalette.h"
#include "kit/web/Page.h"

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
  const int rgb = RgbOf(color);
  commands_.insert(commands_.end(), {0, rect.Left, rect.Top, rect.Width, rect.Height, rgb});
}

void WebCanvas::DrawText(const Rect& box, const Rect& clip, const std::string& text,
                         TAlignment alignment, TColor color) {
  const int centre = alignment == TAlignment::taCenter ? 1 : 0;
  const int rgb = RgbOf(color);
  commands_.insert(commands_.end(), {1, box.Left, box.Top, box.Width, centre, clip.Left, clip.Top,
                                     clip.Width, clip.Height, rgb, static_cast<int>(text_.size()),
                                     static_cast<int>(text.size())});
  text_ += text;
}

void WebCanvas::Flush() {
  page_draw(commands_.data(), static_cast<int>(commands_.size()), text_.data(),
            static_cast<int>(text_.size()));
  commands_.clear();
  text_.clear();
}

int WebCanvas::TextWidth(const std::string& text) {
  return widths_.Of(text,
                    [](const std::string& caption) { return page_text_width(caption.c_str()); });
}

int WebCanvas::LineHeight() {
  if (lineHeight_ == 0) lineHeight_ = page_line_height();
  return lineHeight_;
}

}  // namespace kit::web
