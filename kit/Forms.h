#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kit/AccessibleTree.h"
#include "kit/Controls.h"
#include "kit/Repaints.h"

namespace kit {

// A window. It owns every component created on it, in creation order, and the front end's window
// that draws its controls, stacked and clipped, and brings it the user's input.
class TForm : public TWinControl, private Surface {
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
  // control. Every key goes to OnKeyDown; the keyboard then reaches every button: Tab and
  // Shift+Tab move the focus through them in reading order, past the last to none (the window
  // itself), Escape takes it away, and Enter or Space presses the one that has it.
  void KeyDown(TKey key, TShiftState shift);
  void Press(int x, int y);
  void Release(int x, int y);
  void Close();
  // The show event, raised by the application before the window is first on screen.
  void Show();

  // For a screen reader: whether one listens, and a message for it to say. Nothing is drawn.
  bool ScreenReaderListens() const;
  void Announce(const std::string& message);
  // The keyboard's focus on an object of the reader's tree, or none: where the platform moves it.
  // A ring shows it.
  void Focus(int object);
  // The control the player has chosen, for a screen reader and a magnifier; null for none.
  void Select(const TControl* control);

  // The front end's window, which the form owns from then on; null takes it away.
  void Attach(std::unique_ptr<FormView> view);
  FormView* View() const { return view_.get(); }
  Rect ClientArea() const { return ClientAreaOf(*this); }
  // What a screen reader finds in the window.
  AccessibleTree& Reader() { return reader_; }
  const AccessibleTree& Reader() const { return reader_; }
  // Draws every shown control that region covers, in creation order, over the form's colour.
  void Draw(Canvas& canvas, const Region& region);
  // How the program ended, in the player's words, for a front end that goes on showing the
  // window's last picture; nothing by default.
  virtual std::string Outcome() const { return {}; }

 private:
  void Changed(TControl& control, Aspect aspect) override;
  Canvas* Measures() const override { return view_ ? &view_->Measures() : nullptr; }
  void Place(TControl& control);
  // Tells the front end of the control's new name, where a screen reader reads it.
  void TellName(const TControl& control);
  void Repaint(const Rect& rect);
  void Navigate(TKey key, TShiftState shift);

  std::vector<std::unique_ptr<TObject>> components_;
  AccessibleTree reader_{*this};
  Repaints repaints_;
  TControl* pressed_ = nullptr;
  std::unique_ptr<FormView> view_;  // goes first, while what it shows is still there
};

}  // namespace kit
