#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/Colors.h"
#include "kit/KeyCodes.h"
#include "kit/Property.h"

namespace kit {

class TObject {
 public:
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyEvent = std::function<void(TObject* Sender, TKey& Key, TShiftState Shift)>;

enum class TAlignment { taLeftJustify, taCenter };
enum class TStaticBorderStyle { sbsNone, sbsSingle };

// What a control's window shows; the back end's view of a control is told which one changed.
enum class Aspect { Bounds, Caption, Color, FontColor, Visible };

class ControlPeer {
 public:
  virtual ~ControlPeer() = default;
  virtual void Changed(Aspect aspect) = 0;
};

struct TFont {
  Property<TColor> Color{clWindowText};
};

class TWinControl;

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

  ControlPeer* Peer = nullptr;  // set by the back end while the control has a window

  // A click from the user, handled through the application's dispatch point.
  void Click();

 private:
  void Notify(Aspect aspect);
};

// A control that holds others; Children keeps creation order, which is stacking order.
class TWinControl : public TControl {
 public:
  using TControl::TControl;
  std::vector<TControl*> Children;
};

class TGroupBox : public TWinControl {
 public:
  using TWinControl::TWinControl;
};

class TStaticText : public TControl {
 public:
  using TControl::TControl;
  TAlignment Alignment = TAlignment::taLeftJustify;
  TStaticBorderStyle BorderStyle = TStaticBorderStyle::sbsNone;
  // Width and height follow the caption (text size + 4) whenever it changes.
  bool AutoSize = false;
};

class TTimer;

// A window. It owns every component created on it, in creation order.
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

  // Events from the user, handled through the application's dispatch point.
  void KeyDown(TKey key, TShiftState shift);
  void Close();
  // The show event, raised by the application before the window is first on screen.
  void Show();

  // For a screen reader: whether one listens, and a message for it to say. Nothing is drawn.
  bool ScreenReaderListens() const;
  void Announce(const std::string& message);

 private:
  std::vector<std::unique_ptr<TObject>> components_;
};

}  // namespace kit
