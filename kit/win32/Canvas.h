#pragma once

#include <string>

#include "kit/CaptionCache.h"
#include "kit/FrontEnd.h"
#include "kit/win32/Windows.h"

namespace kit::win32 {

// The kit's canvas on a GDI device context, at a scale of device pixels a client pixel: the
// window's picture at 96 dots an inch, drawn larger on a denser screen. It measures the window
// font at any time, at client pixels, in a device context of its own.
class Win32Canvas : public Canvas {
 public:
  Win32Canvas();
  ~Win32Canvas() override;
  Win32Canvas(const Win32Canvas&) = delete;
  Win32Canvas& operator=(const Win32Canvas&) = delete;

  // Draws on dc until the next call, at scale; null between paints.
  void PaintOn(HDC dc, int scale);

  void FillRect(const Rect& rect, TColor color) override;
  void DrawText(const Rect& box, const Rect& clip, const std::string& text, TAlignment alignment,
                TColor color) override;
  int TextWidth(const std::string& text) override;
  int LineHeight() override { return lineHeight_; }

 private:
  struct Caption {
    std::wstring Text;
    int Width;
  };
  const Caption& Shaped(const std::string& text);
  HFONT FontAt(int scale);
  RECT OnDevice(const Rect& rect) const;

  HDC measuring_;
  HFONT measuringFont_;
  int lineHeight_;
  HDC dc_ = nullptr;
  int scale_ = 1;
  HFONT scaledFont_ = nullptr;
  int scaledFontScale_ = 0;
  CaptionCache<Caption> captions_;
};

}  // namespace kit::win32
