#pragma once

#include <string>

#include "kit/CaptionCache.h"
#include "kit/DeviceGrid.h"
#include "kit/FrontEnd.h"
#include "kit/win32/Windows.h"

namespace kit::win32 {

// The kit's canvas on a GDI device context, on the window's device grid: the window's picture at
// 96 dots an inch, drawn larger on a denser screen, every edge where the grid puts it and the text
// at the scaled size. It measures the window font at any time, at client pixels, in a device
// context of its own.
class Win32Canvas : public Canvas {
 public:
  explicit Win32Canvas(DeviceGrid& grid);
  ~Win32Canvas() override;
  Win32Canvas(const Win32Canvas&) = delete;
  Win32Canvas& operator=(const Win32Canvas&) = delete;

  // Draws on dc until the next call; null between paints.
  void PaintOn(HDC dc) { dc_ = dc; }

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
  HFONT ScaledFont();
  RECT OnDevice(const Rect& rect) const;
  int OnDeviceX(int x) const;

  DeviceGrid& grid_;
  HDC measuring_;
  HFONT measuringFont_;
  int lineHeight_;
  HDC dc_ = nullptr;
  HFONT scaledFont_ = nullptr;
  int scaledFontPixels_ = 0;
  CaptionCache<Caption> captions_;
};

}  // namespace kit::win32
