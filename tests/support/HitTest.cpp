#include "tests/support/HitTest.h"

namespace testing_support {

static bool Contains(const kit::TControl& control, int x, int y) {
  return x >= control.Left && x < control.Left + control.Width && y >= control.Top &&
         y < control.Top + control.Height;
}

kit::TControl* ControlAt(const kit::TWinControl& container, int x, int y) {
  for (auto child = container.Children.rbegin(); child != container.Children.rend(); ++child) {
    kit::TControl& control = **child;
    if (!control.Visible || !Contains(control, x, y)) continue;
    if (auto* inner = dynamic_cast<const kit::TWinControl*>(&control)) {
      if (kit::TControl* hit = ControlAt(*inner, x - control.Left, y - control.Top)) return hit;
    }
    return &control;
  }
  return nullptr;
}

}  // namespace testing_support
