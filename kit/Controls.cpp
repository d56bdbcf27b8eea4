/*
 * Carries each property change of a control to the surface it lies on, and each click to the
 * application's queue. Places are kept relative to the parent, so the functions at the end walk up
 * the parents to place a control or judge whether it shows, and down the children to find the one
 * at a point.
 */
#include "kit/Controls.h"

#include "kit/Runtime.h"

namespace kit {

TControl::TControl(std::string name, TWinControl* parent)
    : Name(std::move(name)), Parent(parent), surface_(parent ? parent->surface_ : nullptr) {
  if (parent) parent->Children.push_back(this);
  for (Property<int>* p : {&Left, &Top, &Width, &Height}) {
    p->Listen([this] { Notify(Aspect::Bounds); });
  }
  Caption.Listen([this] { Notify(Aspect::Caption); });
  Color.Listen([this] { Notify(Aspect::Color); });
  Font.Color.Listen([this] { Notify(Aspect::FontColor); });
  Visible.Listen([this] { Notify(Aspect::Visible); });
}

void TControl::Notify(Aspect aspect) {
  if (surface_) surface_->Changed(*this, aspect);
}

void TControl::Click() {
  // OnClick is tested when the handler's turn comes, not when the click is made.
  Running().Dispatch([this] {
    if (OnClick) OnClick(this);
  });
}

TGroupBox::TGroupBox(std::string name, TWinControl* parent)
    : TWinControl(std::move(name), parent) {}

TStaticText::TStaticText(std::string name, TWinControl* parent)
    : TControl(std::move(name), parent) {
  Caption.Listen([this] { Fit(); });
}

void TStaticText::Fit() {
  Canvas* measures = OnSurface() ? OnSurface()->Measures() : nullptr;
  if (!AutoSize || !measures) return;
  Width = measures->TextWidth(Caption) + 4;
  Height = measures->LineHeight() + 4;
}

Rect ClientAreaOf(const TControl& window) {
  const FrameSize frame;
  // An outer size of 400 by 300 leaves 392 by 273.
  return {0, 0, window.Width - frame.Left - frame.Right, window.Height - frame.Top - frame.Bottom};
}

Rect BoundsInWindow(const TControl& control) {
  Rect bounds = control.Bounds();
  // Stops before the window, whose own place is no part of client coordinates: a control at 5, 10
  // in a group box at 20, 30 lies at 25, 40.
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
    if (!control.Visible || !control.Bounds().Contains(x, y)) continue;
    if (const TWinControl* inner = control.Holder()) {
      // A miss inside falls back to the holder itself, not to siblings beneath it.
      if (TControl* hit = ControlAt(*inner, x - control.Left, y - control.Top)) return hit;
    }
    return &control;
  }
  return nullptr;
}

}  // namespace kit
