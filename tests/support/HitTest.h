#pragma once

#include "kit/Controls.h"

namespace testing_support {

// The control that a click at (x, y), relative to the container, reaches: the topmost visible
// control there, or null where only the container itself shows. Later children lie over earlier
// ones, so the labels placed on a form lie over its group box and everything inside it; a
// container's children are clipped to it.
kit::TControl* ControlAt(const kit::TWinControl& container, int x, int y);

}  // namespace testing_support
