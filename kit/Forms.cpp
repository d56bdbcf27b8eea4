#include "kit/Forms.h"

#include <climits>
#include <utility>

#include "kit/Runtime.h"

namespace kit {

TForm::TForm(std::string name) : TWinControl(std::move(name), nullptr) { SetSurface(this); }

// The window goes first, then the controls, before the form's own properties, which they may
// still point into.
TForm::~TForm() {
  view_.reset();
  while (!components_.empty()) components_.pop_back();
}

void TForm::KeyDown(TKey key, TShiftState shift) {
  Running().Dispatch([this, key, shift] {
    TKey k = key;
    if (OnKeyDown) OnKeyDown(this, k, shift);
    Navigate(key, shift);
  });
}

void TForm::Navigate(TKey key, TShiftState shift) {
  if (key == vk::Tab) {
    Focus(reader_.NextFocus((shift & ssShift) != 0));
  } else if (key == vk::Escape) {
    Focus(AccessibleTree::None);
  } else if (key == vk::Return || key == ' ') {
    reader_.Press(reader_.Focused());
  }
}

void TForm::Focus(int object) {
  const int was = reader_.Focused();
  if (object == was) return;
  reader_.Focus(object);
  for (const int changed : {was, object}) {
    if (changed > AccessibleTree::Window) Repaint(reader_.BoundsOf(changed));
  }
  if (view_) view_->FocusChanged(object);
}

void TForm::Select(const TControl* control) {
  const int object = control ? reader_.NumberOf(*control) : AccessibleTree::None;
  if (object == reader_.Selected()) return;
  reader_.Select(object);
  if (view_) view_->SelectionChanged(object);
}

// A press where no control lies goes to the form, which takes no clicks.
void TForm::Press(int x, int y) { pressed_ = ControlAt(*this, x, y); }

void TForm::Release(int x, int y) {
  TControl* pressed = std::exchange(pressed_, nullptr);
  if (pressed && BoundsInWindow(*pressed).Contains(x, y)) pressed->Click();
}

void TForm::Close() { Running().Closed(*this); }

void TForm::Show() {
  Running().Dispatch([this] {
    if (OnShow) OnShow(this);
  });
}

bool TForm::ScreenReaderListens() const { return Running().ScreenReaderListens(); }

void TForm::Announce(const std::string& message) {
  if (view_) view_->Announce(message);
  Running().Announced();
}

namespace {

void NoteBounds(const TWinControl& holder, void (*note)(TControl&)) {
  for (TControl* child : holder.Children) {
    note(*child);
    if (const TWinControl* inner = child->Holder()) NoteBounds(*inner, note);
  }
}

}  // namespace

void TForm::Attach(std::unique_ptr<FormView> view) {
  view_ = std::move(view);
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

void TForm::TellName(const TControl& control) {
  if (const int object = reader_.NumberOf(control); object != AccessibleTree::None) {
    view_->NameChanged(object);
  }
}

// What a hidden control would show costs nothing until it is shown: the template label changes
// caption, colours and size for every cell painted. A screen reader that keeps names hears the
// new one as the control shows.
void TForm::Changed(TControl& control, Aspect aspect) {
  if (aspect == Aspect::Bounds || aspect == Aspect::Visible) reader_.Moved(control, aspect);
  if (!view_) return;
  if (&control == this) {
    view_->FormChanged(aspect);
    if (aspect == Aspect::Caption) view_->NameChanged(AccessibleTree::Window);
    return;
  }
  if (aspect != Aspect::Visible && !control.Visible) {
    if (aspect == Aspect::Caption) control.renamedUnseen_ = true;
    return;
  }
  switch (aspect) {
    case Aspect::Bounds:
      Place(control);
      break;
    case Aspect::Visible:
      if (control.Visible) {
        control.drawnAt_ = BoundsInWindow(control);
        if (std::exchange(control.renamedUnseen_, false)) TellName(control);
      }
      Repaint(control.drawnAt_);
      break;
    case Aspect::Caption:
      Repaint(control.drawnAt_);
      TellName(control);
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

// The keyboard's focus: a white line just inside the control's edge and one of the window's text
// colour inside that, which show together on every background and clear of the caption.
void DrawFocus(Canvas& canvas, const Rect& bounds, const Region& region) {
  for (const auto& [inset, color] : {std::pair{1, clWhite}, std::pair{2, clWindowText}}) {
    const Rect ring = bounds.Inset(inset);
    for (const Rect& line : {Rect{ring.Left, ring.Top, ring.Width, 1},
                             Rect{ring.Left, ring.Bottom() - 1, ring.Width, 1},
                             Rect{ring.Left, ring.Top, 1, ring.Height},
                             Rect{ring.Right() - 1, ring.Top, 1, ring.Height}}) {
      if (Intersects(region, line)) canvas.FillRect(line, color);
    }
  }
}

}  // namespace

void TForm::Draw(Canvas& canvas, const Region& region) {
  repaints_.Drawn();
  const Rect reach = BoundsOf(region);  // most controls lie outside it
  canvas.FillRect(reach, Color);
  DrawChildren(*this, 0, 0, Unclipped, canvas, region, reach);
  if (const int focused = reader_.Focused(); focused > AccessibleTree::Window) {
    if (reader_.ShownOf(focused)) DrawFocus(canvas, reader_.BoundsOf(focused), region);
  }
}

}  // namespace kit
