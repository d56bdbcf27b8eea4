#pragma once

#include <memory>

#include "kit/DeviceGrid.h"
#include "kit/Forms.h"
#include "kit/win32/Canvas.h"
#include "kit/win32/Reader.h"
#include "kit/win32/Windows.h"

namespace kit::win32 {

// A form's top-level window: Windows' own frame round a client area that the core draws, through
// a back buffer so that nothing flickers, on a device grid at the scale of the screen's density
// (120 dots an inch: 1.25), kept on the screen's room for windows. The left button's press and
// release, the keys as Windows' own virtual-key codes, and the close box go to the form; screen
// readers find its objects.
class Win32Window : public FormView {
 public:
  Win32Window(TForm& form, Host& host);
  ~Win32Window() override;
  Win32Window(const Win32Window&) = delete;
  Win32Window& operator=(const Win32Window&) = delete;

  HWND Handle() const { return hwnd_; }
  TForm& Form() const { return form_; }
  // A screen reader has asked the window for its objects.
  bool ReaderAsked() const { return reader_->Asked(); }

  Canvas& Measures() override { return canvas_; }
  void Show() override;
  void Invalidate(const Rect& rect) override;
  void FormChanged(Aspect aspect) override;
  void NameChanged(int object) override { reader_->NameChanged(object); }
  void FocusChanged(int object) override { reader_->FocusChanged(object); }
  void SelectionChanged(int object) override { reader_->SelectionChanged(object); }
  void Announce(const std::string& message) override { reader_->Announce(message); }

  static void RegisterClass(HINSTANCE instance);

 private:
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
  void PlaceFrame();
  // The client area's size at a density, with Windows' frame round it.
  SIZE OuterSize(UINT dpi) const;
  void KeepOnScreen();
  void FitClient();
  int OthersOpen() const;
  void Paint();
  POINT ClientPoint(LPARAM lparam) const;

  TForm& form_;
  Host& host_;
  HWND hwnd_ = nullptr;
  int cascade_ = 0;  // how many of the game's windows were open as this one came
  DeviceGrid grid_;
  Win32Canvas canvas_{grid_};
  std::unique_ptr<Win32Reader> reader_;
};

}  // namespace kit::win32
