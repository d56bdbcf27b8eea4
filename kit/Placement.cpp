#include "kit/Placement.h"

namespace kit {

Rect BoundsInWindow(const TControl& control) {
  Rect bounds{control.Left, control.Top, control.Width, control.Height};
  for (const TControl* holder = control.Parent; holder && holder->Parent; holder = holder->Parent) {
    bounds = bounds.Translated(holder->Left, holder->Top);
  }
  return bounds;
}

bool Shown(const TControl& control) {
  for (const TControl* c = &control; c; c = c->Parent) {
    if (!c->Visible) return false;
  }
  return true;
}

TControl* ControlAt(const TWinControl& holder, int x, int y) {
  for (auto child = holder.Children.rbegin(); child != holder.Children.rend(); ++child) {
    TControl& control = **child;
    const Rect bounds{control.Left, control.Top, control.Width, control.Height};
    if (!control.Visible || !bounds.Contains(x, y)) continue;
    if (const TWinControl* inner = control.Holder()) {
      if (TControl* hit = ControlAt(*inner, x - control.Left, y - control.Top)) return hit;
    }
    return &control;
  }
  return nullptr;
}

}  // namespace kit
