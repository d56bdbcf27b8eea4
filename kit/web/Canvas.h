#pragma once

#include <string>

#include "kit/CaptionCache.h"
#include "kit/DeviceGrid.h"
#include "kit/FrontEnd.h"
#include "kit/web/Page.h"

namespace kit::web {

// The page's canvas behind the kit's drawing, in the design's light palette: a paint's fills and
// captions go into its stream, on the window's device pixels, which the window hands to the page
// at once. It measures the window font, which the page has loaded before the game starts, at any
// time, in client pixels.
class WebCanvas : public Canvas {
 public:
  WebCanvas(PaintStream& stream, DeviceGrid& grid) : stream_(stream), grid_(grid) {}

  void FillRect(const Rect& rect, TColor color) override;
  void DrawText(const Rect& box, const Rect& clip, const std::string& text, TAlignment alignment,
                TColor color) override;
  int TextWidth(const std::string& text) override;
  int LineHeight() override;

 private:
  PaintStream& stream_;
  DeviceGrid& grid_;
  CaptionCache<int> widths_;
  int lineHeight_ = 0;
};

}  // namespace kit::web
