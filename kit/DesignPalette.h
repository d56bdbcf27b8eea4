#pragma once

#include "kit/Colors.h"

namespace kit {

// The light scheme that the design's fixed light backgrounds were chosen against. Every front
// end draws the system colours in it whatever the desktop's scheme, so that text in
// clWindowText and the group box's etched frame stay readable on those backgrounds.
constexpr TColor DesignFace = 0x00EFEFEF;  // the button face, which is the window's too
constexpr TColor DesignShadow = 0x009F9F9F;

// A colour as drawn: a system colour as the design's light scheme has it, any other as it is.
constexpr TColor DesignColor(TColor color) {
  switch (color) {
    case clWindowText:
      return clBlack;
    case clBtnShadow:
      return DesignShadow;
    case clBtnHighlight:
      return clWhite;
    default:
      return IsSystemColor(color) ? DesignFace : color;
  }
}

}  // namespace kit
