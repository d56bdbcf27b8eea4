#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kit/Colors.h"
#include "kit/FrontEnd.h"
#include "kit/Geometry.h"
#include "kit/KeyCodes.h"
#include "kit/Property.h"

namespace kit {

class TObject {
 public:
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyEvent = std::function<void(TObject* Sender, TKey& Key, TShiftState Shift)>;

enum class TStaticBorderStyle { sbsNone, sbsSingle };

struct TFont {
  Property<TColor> Color{clWindowText};
};

class TControl;

// The window a control lies on, as the control tells it of its changes and measures its
// caption by.
class Surface {
 public:
  virtual void Changed(TControl& control, Aspect aspect) = 0;
  // The window font's measures; null while the window has no front end's window.
  virtual Canvas* Measures() const = 0;

 protected:
  ~Surface() = default;
};

class TWinControl;

class TControl : public TObject {
 public:
  TControl(std::string name, TWinControl* parent);
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  const std::string Name;
  TWinControl* const Parent;  // null for a window
  Property<int> Left, Top, Width, Height;
  Property<std::string> Caption;
  Property<TColor> Color{clBtnFace};
  TFont Font;
  Property<bool> Visible{true};
  TNotifyEvent OnClick;

  // A click from the user, handled through the application's dispatch point.
  void Click();
  // Its place and size in its parent.
  Rect Bounds() const { return {Left, Top, Width, Height}; }

  // What it holds, if it holds controls.
  virtual const TWinControl* Holder() const { return nullptr; }
  // Draws it at box, its bounds in the window, within clip, where region covers it.
  virtual void Paint(Canvas&, const Rect& /*box*/, const Rect& /*clip*/, const Region&) const {}

 protected:
  void SetSurface(Surface* surface) { surface_ = surface; }
  Surface* OnSurface() const { return surface_; }

 private:
  friend class TForm;
  void Notify(Aspect aspect);

  Surface* surface_;            // what it lies on
  Rect drawnAt_;                // its bounds in the window when last shown
  bool renamedUnseen_ = false;  // its caption changed while hidden
};

// A control that holds others; Children keeps creation order, which is stacking order.
class TWinControl : public TControl {
 public:
  using TControl::TControl;
  std::vector<TControl*> Children;
  const TWinControl* Holder() const override { return this; }
};

// A frame with its caption on the top line, around what it holds.
class TGroupBox : public TWinControl {
 public:
  TGroupBox(std::string name, TWinControl* parent);
  void Paint(Canvas& canvas, const Rect& box, const Rect& clip,
             const Region& region) const override;
};

// A caption at the top of a filled box, with an optional one-pixel black border.
class TStaticText : public TControl {
 public:
  TStaticText(std::string name, TWinControl* parent);
  TAlignment Alignment = TAlignment::taLeftJustify;
  TStaticBorderStyle BorderStyle = TStaticBorderStyle::sbsNone;
  // Width and height follow the caption (text size + 4) whenever it changes, once the form has
  // a window to measure it in.
  bool AutoSize = false;
  void Paint(Canvas& canvas, const Rect& box, const Rect& clip,
             const Region& region) const override;

 private:
  void Fit();
};

// The frame that a window's outer size counts in: borders and title bar of a standard window.
struct FrameSize {
  int Left = 4, Top = 23, Right = 4, Bottom = 4;
};

// A window's client area: what the frame leaves of its outer Width and Height, at the client
// area's own origin.
Rect ClientAreaOf(const TControl& window);

// Where a control lies in its window's client area: its own bounds, whatever covers them.
Rect BoundsInWindow(const TControl& control);

// Whether it is on screen: it and everything that holds it visible.
bool Shown(const TControl& control);

// The control that a point of holder (relative to it) reaches: the topmost shown control there,
// or null where only holder itself shows. Later children lie over earlier ones, and a holder's
// children are clipped to it.
TControl* ControlAt(const TWinControl& holder, int x, int y);

}  // namespace kit
