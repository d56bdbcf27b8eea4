#include "kit/web/WebCanvas.h"

#include "kit/web/Page.h"

namespace kit::web {
namespace {

// The levels and the score take a new number every turn, so past this many captions the
// widths start again.
constexpr std::size_t KeptWidths = 256;

// 0xRRGGBB, with the system colours of the desktop's light scheme.
unsigned RgbOf(TColor color) {
  switch (color) {
    case clWindowText:
      return 0x000000;
    case clBtnShadow:
      return 0x9f9f9f;
    case clBtnHighlight:
      return 0xffffff;
    default:
      break;
  }
  if (IsSystemColor(color)) return 0xefefef;  // the button face, which is the window's too
  return static_cast<unsigned>(RedOf(color) << 16 | GreenOf(color) << 8 | BlueOf(color));
}

}  // namespace

void WebCanvas::FillRect(const Rect& rect, TColor color) {
  if (rect.Empty()) return;
  const int rgb = static_cast<int>(RgbOf(color));
  commands_.insert(commands_.end(), {0, rect.Left, rect.Top, rect.Width, rect.Height, rgb});
}

void WebCanvas::DrawText(const Rect& box, const Rect& clip, const std::string& text,
                         TAlignment alignment, TColor color) {
  const int centre = alignment == TAlignment::taCenter ? 1 : 0;
  const int rgb = static_cast<int>(RgbOf(color));
  commands_.insert(commands_.end(),
                   {1, box.Left, box.Top, box.Width, centre, clip.Left, clip.Top, clip.Width,
                    clip.Height, rgb, static_cast<int>(text_.size()), static_cast<int>(text.size())});
  text_ += text;
}

void WebCanvas::Flush() {
  page_draw(commands_.data(), static_cast<int>(commands_.size()), text_.data(),
            static_cast<int>(text_.size()));
  commands_.clear();
  text_.clear();
}

int WebCanvas::TextWidth(const std::string& text) {
  auto known = widths_.find(text);
  if (known != widths_.end()) return known->second;
  if (widths_.size() >= KeptWidths) widths_.clear();
  return widths_.emplace(text, page_text_width(text.c_str())).first->second;
}

int WebCanvas::LineHeight() {
  if (lineHeight_ == 0) lineHeight_ = page_line_height();
  return lineHeight_;
}

}  // namespace kit::web
