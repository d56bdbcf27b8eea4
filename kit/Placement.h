#pragma once

#include "kit/Controls.h"
#include "kit/Geometry.h"

namespace kit {

// The frame that a form's outer size counts in: borders and title bar of a standard window.
struct FrameSize {
  int Left = 4, Top = 23, Right = 4, Bottom = 4;
};

// A form's client area: what the frame leaves of its outer Left, Top, Width and Height, at the
// client area's own origin.
Rect ClientArea(const TForm& form);

// Where a control lies in its window's client area: its own bounds, whatever covers them.
Rect BoundsInWindow(const TControl& control);

// Whether it is on screen: it and everything that holds it visible.
bool Shown(const TControl& control);

// The control that a point of holder (relative to it) reaches: the topmost shown control there,
// or null where only holder itself shows. Later children lie over earlier ones, and a holder's
// children are clipped to it.
TControl* ControlAt(const TWinControl& holder, int x, int y);

}  // namespace kit
