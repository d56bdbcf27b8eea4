#pragma once

#include <string>

#include "kit/Colors.h"
#include "kit/Geometry.h"

namespace kit {

enum class TAlignment { taLeftJustify, taCenter };

// What a front end draws on, in client pixels, and how it measures the window font. Colours may
// be system colours, which the front end resolves from its palette.
class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void FillRect(const Rect& rect, TColor color) = 0;
  // One line at the top of box, aligned in it; nothing outside clip shows.
  virtual void DrawText(const Rect& box, const Rect& clip, const std::string& text,
                        TAlignment alignment, TColor color) = 0;
  virtual int TextWidth(const std::string& text) = 0;
  virtual int LineHeight() = 0;
};

}  // namespace kit
