#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/Canvas.h"
#include "kit/Colors.h"
#include "kit/FormView.h"
#include "kit/Geometry.h"
#include "kit/KeyCodes.h"
#include "kit/Property.h"
#include "kit/Repaints.h"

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

class TWinControl;
class TForm;

class TControl : public TObject {
 public:
  TControl(std::string name, TWinControl* parent);
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  const std::string Name;
  TWinControl* const Parent;  // null for a form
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
  void Notify(Aspect aspect);
  TForm* Form() const { return form_; }

 private:
  friend class TForm;
  TForm* form_;   // the form it lies on; a form's own
  Rect drawnAt_;  // its bounds in the window when last shown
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

class TTimer;

// A window. It owns every component created on it, in creation order, and has the front end's
// window draw its controls, stacked and clipped, and bring it the user's input.
class TForm : public TWinControl {
 public:
  explicit TForm(std::string name);
  ~TForm() override;

  TNotifyEvent OnShow;
  TKeyEvent OnKeyDown;

  template <typename C, typename... Args>
  C* Create(Args&&... args) {
    auto component = std::make_unique<C>(std::forward<Args>(args)...);
    C* raw = component.get();
    components_.push_back(std::move(component));
    return raw;
  }
  const std::vector<std::unique_ptr<TObject>>& Components() const { return components_; }

  // Events from the user, handled through the application's dispatch point. A press and a release
  // of the pointer's main button at points of the client area are a click when both fall on one
  // control.
  void KeyDown(TKey key, TShiftState shift);
  void Press(int x, int y);
  void Release(int x, int y);
  void Close();
  // The show event, raised by the application before the window is first on screen.
  void Show();

  // For a screen reader: whether one listens, and a message for it to say. Nothing is drawn.
  bool ScreenReaderListens() const;
  void Announce(const std::string& message);

  // The front end's window for the form while it has one (null: none).
  void Attach(FormView* view);
  FormView* View() const { return view_; }
  // Draws every shown control that region covers, in creation order, over the form's colour.
  void Draw(Canvas& canvas, const Region& region);

 private:
  friend class TControl;
  void Changed(TControl& control, Aspect aspect);
  void Place(TControl& control);
  void Repaint(const Rect& rect);

  std::vector<std::unique_ptr<TObject>> components_;
  FormView* view_ = nullptr;
  Repaints repaints_;
  TControl* pressed_ = nullptr;
};

}  // namespace kit
