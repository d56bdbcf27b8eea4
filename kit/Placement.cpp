#include "kit/Placement.h"

namespace kit {

Rect BoundsInWindow(const TControl& control) {
  Rect bounds = control.Bounds();
  for (const TControl* holder = control.Parent; holder && holder->Parent; holder = holder->Parent) {
    bounds = bounds.Translated(holder->Left, holder->Top);
  }
  return bounds;
}

Rect ClientArea(const TForm& form) {
  const FrameSize frame;
  return {0, 0, form.Width - frame.Left - frame.Right, form.Height - frame.Top - frame.Bottom};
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
    if (!control.Visible || !control.Bounds().Contains(x, y)) continue;
    if (const TWinControl* inner = control.Holder()) {
      if (TControl* hit = ControlAt(*inner, x - control.Left, y - control.Top)) return hit;
    }
    return &control;
  }
  return nullptr;
}

}  // namespace kit
