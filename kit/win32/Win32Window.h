#pragma once

#include <memory>

#include "kit/Controls.h"
#include "kit/FormView.h"
#include "kit/win32/AccessibleTree.h"
#include "kit/win32/GdiCanvas.h"
#include "kit/win32/UiaNotifications.h"
#include "kit/win32/Windows.h"

namespace kit::win32 {

// A form's top-level window: Windows' own frame round a client area that the core draws, through
// a back buffer so that nothing flickers, at a whole number of device pixels a client pixel for
// the screen's density. The left button's press and release, the keys as Windows' own
// virtual-key codes, and the close box go to the form; screen readers find its controls.
class Win32Window : public FormView {
 public:
  // readerAsked is set once a screen reader asks the window for its objects.
  Win32Window(TForm& form, bool& readerAsked);
  ~Win32Window() override;
  Win32Window(const Win32Window&) = delete;
  Win32Window& operator=(const Win32Window&) = delete;

  HWND Handle() const { return hwnd_; }
  TForm& Form() const { return form_; }

  Canvas& Measures() override { return canvas_; }
  void Invalidate(const Rect& rect) override;
  void FormChanged(Aspect aspect) override;
  void NameChanged(TControl& control) override;
  // The words go to a reader as UI Automation's notification where Windows has it, and
  // otherwise as the window's new value.
  void Announce(const std::string& message);

  static void RegisterClass(HINSTANCE instance);

 private:
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
  void PlaceFrame();
  void Paint();
  POINT ClientPoint(LPARAM lparam) const;

  TForm& form_;
  HWND hwnd_ = nullptr;
  GdiCanvas canvas_;
  int scale_ = 1;
  bool& readerAsked_;
  std::unique_ptr<AccessibleTree> accessible_;
  std::unique_ptr<UiaNotifications> notifications_;
};

}  // namespace kit::win32
