#include "kit/Controls.h"

#include <climits>

#include "kit/Application.h"
#include "kit/Placement.h"

namespace kit {

TControl::TControl(std::string name, TWinControl* parent)
    : Name(std::move(name)), Parent(parent), form_(parent ? parent->form_ : nullptr) {
  if (parent) parent->Children.push_back(this);
  for (Property<int>* p : {&Left, &Top, &Width, &Height}) {
    p->OnChange([this] { Notify(Aspect::Bounds); });
  }
  Caption.OnChange([this] { Notify(Aspect::Caption); });
  Color.OnChange([this] { Notify(Aspect::Color); });
  Font.Color.OnChange([this] { Notify(Aspect::FontColor); });
  Visible.OnChange([this] { Notify(Aspect::Visible); });
}

void TControl::Notify(Aspect aspect) {
  if (form_) form_->Changed(*this, aspect);
}

void TControl::Click() {
  Application->Dispatch([this] {
    if (OnClick) OnClick(this);
  });
}

TGroupBox::TGroupBox(std::string name, TWinControl* parent)
    : TWinControl(std::move(name), parent) {}

TStaticText::TStaticText(std::string name, TWinControl* parent)
    : TControl(std::move(name), parent) {
  Caption.OnChange([this] {
    Fit();
    Notify(Aspect::Caption);
  });
}

void TStaticText::Fit() {
  if (!AutoSize || !Form() || !Form()->View()) return;
  Canvas& measures = Form()->View()->Measures();
  Width = measures.TextWidth(Caption) + 4;
  Height = measures.LineHeight() + 4;
}

TForm::TForm(std::string name) : TWinControl(std::move(name), nullptr) { form_ = this; }

// Controls go before the form's own properties, which they may still point into.
TForm::~TForm() {
  while (!components_.empty()) components_.pop_back();
}

void TForm::KeyDown(TKey key, TShiftState shift) {
  Application->Dispatch([this, key, shift] {
    TKey k = key;
    if (OnKeyDown) OnKeyDown(this, k, shift);
  });
}

// A press where no control lies goes to the form, which takes no clicks.
void TForm::Press(int x, int y) { pressed_ = ControlAt(*this, x, y); }

void TForm::Release(int x, int y) {
  TControl* pressed = std::exchange(pressed_, nullptr);
  if (pressed && BoundsInWindow(*pressed).Contains(x, y)) pressed->Click();
}

void TForm::Close() {
  if (Application->MainForm == this) Application->Terminate();
}

void TForm::Show() {
  Application->Dispatch([this] {
    if (OnShow) OnShow(this);
  });
}

bool TForm::ScreenReaderListens() const { return Application->Host().ScreenReaderListens(); }

void TForm::Announce(const std::string& message) {
  Application->Host().Announce(*this, message);
  if (Application->Terminated()) Application->Ending().Told();
}

namespace {

void NoteBounds(const TWinControl& holder, void (*note)(TControl&)) {
  for (TControl* child : holder.Children) {
    note(*child);
    if (const TWinControl* inner = child->Holder()) NoteBounds(*inner, note);
  }
}

}  // namespace

void TForm::Attach(FormView* view) {
  view_ = view;
  repaints_.Drawn();
  NoteBounds(*this, [](TControl& control) { control.drawnAt_ = BoundsInWindow(control); });
}

void TForm::Repaint(const Rect& rect) {
  if (!view_) return;
  if (auto asked = repaints_.Ask(rect)) view_->Invalidate(*asked);
}

// A control on screen that moves has what lay under it drawn again; a hidden one is placed anew
// once it shows.
void TForm::Place(TControl& control) {
  const Rect bounds = BoundsInWindow(control);
  if (bounds == control.drawnAt_) return;
  Repaint(control.drawnAt_);
  control.drawnAt_ = bounds;
  Repaint(bounds);
}

// What a hidden control would show costs nothing until it is shown: the template label changes
// caption, colours and size for every cell painted.
void TForm::Changed(TControl& control, Aspect aspect) {
  if (!view_) return;
  if (&control == this) {
    view_->FormChanged(aspect);
    return;
  }
  if (aspect != Aspect::Visible && !control.Visible) return;
  switch (aspect) {
    case Aspect::Bounds:
      Place(control);
      break;
    case Aspect::Visible:
      if (control.Visible) control.drawnAt_ = BoundsInWindow(control);
      Repaint(control.drawnAt_);
      break;
    case Aspect::Caption:
      Repaint(control.drawnAt_);
      view_->NameChanged(control);
      break;
    case Aspect::Color:
    case Aspect::FontColor:
      Repaint(control.drawnAt_);
      break;
  }
}

namespace {

// The form's own controls are clipped to nothing but the window.
constexpr Rect Unclipped{INT_MIN / 4, INT_MIN / 4, INT_MAX / 2, INT_MAX / 2};

// holder's children, in creation order, each with what it holds right after it.
void DrawChildren(const TWinControl& holder, int left, int top, const Rect& clip, Canvas& canvas,
                  const Region& region, const Rect& reach) {
  for (const TControl* child : holder.Children) {
    if (!child->Visible) continue;
    const Rect box = child->Bounds().Translated(left, top);
    const Rect shown = box.Intersected(clip);
    if (!reach.Intersects(shown) || !Intersects(region, shown)) continue;
    child->Paint(canvas, box, shown, region);
    if (const TWinControl* inner = child->Holder()) {
      DrawChildren(*inner, box.Left, box.Top, shown, canvas, region, reach);
    }
  }
}

}  // namespace

void TForm::Draw(Canvas& canvas, const Region& region) {
  repaints_.Drawn();
  const Rect reach = BoundsOf(region);  // most controls lie outside it
  canvas.FillRect(reach, Color);
  DrawChildren(*this, 0, 0, Unclipped, canvas, region, reach);
}

}  // namespace kit
