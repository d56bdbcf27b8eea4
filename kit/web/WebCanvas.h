#pragma once

#include <string>
#include <vector>

#include "kit/Canvas.h"
#include "kit/CaptionCache.h"

namespace kit::web {

// The page's canvas behind the kit's drawing, in the design's light palette. A paint's fills
// and captions are kept and handed to the page at once, in one call rather than one each. It
// measures the window font, which the page has loaded before the game starts, at any time.
class WebCanvas : public Canvas {
 public:
  void FillRect(const Rect& rect, TColor color) override;
  void DrawText(const Rect& box, const Rect& clip, const std::string& text, TAlignment alignment,
                TColor color) override;
  int TextWidth(const std::string& text) override;
  int LineHeight() override;

  // Hands the page what was drawn since the last time.
  void Flush();

 private:
  std::vector<int> commands_;
  std::string text_;
  CaptionCache<int> widths_;
  int lineHeight_ = 0;
};

}  // namespace kit::web
